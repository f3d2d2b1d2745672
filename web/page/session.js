// One run of a program in its worker, seen from the page: starting it with
// the files of its file system (the preloaded ones, then those kept in the
// browser), handing it keys and uploaded files, and taking what it sends
// back. The page is cross-origin isolated when it can be, and the worker
// then reads keys from shared memory; otherwise the session starts the
// fallback build, which takes keys as messages.
"use strict";

// How often a paste that filled the key ring, or a file waiting for the
// mailbox, tries again.
const RETRY_MS = 10;
// What the program writes when it waits for a line at its top level or in a
// break loop (after the break level and the open-list depth, when not 0).
const PROMPT = "> ";

class Session {
  // program: "quirn" or "quirnpc"; view: { screen(adapter, video),
  // output(bytes), ended(status), failed(message), notice(text) }, each
  // optional.
  constructor(program, view) {
    this.program = program;
    this.view = view;
    this.shared = self.crossOriginIsolated === true && typeof SharedArrayBuffer === "function";
    this.files = new Map();      // name -> { data, kept }
    this.preloaded = new Map();  // name -> data, as the site has it
    this.listeners = [];         // called when the file list changes
    this.pending = [];           // keys (numbers) and files ({ name, data })
    this.worker = null;
    this.running = false;
    this.ready = false;          // the worker takes keys and files
    this.waiting = false;        // the program waits for a key
    this.keysSent = 0;           // keys sent this run
    this.keysTaken = 0;          // of them, those the program has taken
    this.retryTimer = null;
    this.outputTail = "";        // the last characters the program wrote
    this.waiters = [];           // { condition, resolve } of until()
  }

  // Reads the preloaded files and the kept ones, then starts the program.
  async open() {
    this.store = await FileStore.open();
    const names = await (await fetch("files/index.json")).json();
    for (const name of names) {
      const data = new Uint8Array(await (await fetch(`files/${name}`)).arrayBuffer());
      this.preloaded.set(name, data);
      this.files.set(name, { data, kept: false });
    }
    for (const file of await this.store.all()) this.files.set(file.name, { data: file.data, kept: true });
    this.changed();
    this.start();
  }

  start() {
    if (this.worker !== null) this.worker.terminate();
    clearTimeout(this.retryTimer);
    this.retryTimer = null;
    this.pending = [];
    this.worker = new Worker("worker.js");
    this.worker.onmessage = (event) => this.received(event.data);
    this.worker.onerror = (event) => this.failed(event.message || "the worker could not start");
    const files = [...this.files].map(([name, file]) => ({ name, data: file.data }));
    const options = { type: "start", program: this.program, shared: this.shared, files };
    if (this.shared) {
      this.ring = KeyRing.create();
      this.mailbox = Mailbox.create();
      options.ring = this.ring.buffer;
      options.mailbox = this.mailbox.buffer;
    }
    this.running = true;
    this.ready = false;
    this.waiting = false;
    this.keysSent = 0;
    this.keysTaken = 0;
    this.outputTail = "";
    this.worker.postMessage(options);
  }

  received(message) {
    switch (message.type) {
      case "started":
        this.ready = true;
        this.flush();
        break;
      case "screen":
        if (this.view.screen) this.view.screen(message.adapter, message.video);
        break;
      case "output":
        this.outputTail = (this.outputTail + String.fromCharCode(...message.data.slice(-PROMPT.length)))
          .slice(-PROMPT.length);
        if (this.view.output) this.view.output(message.data);
        break;
      case "file":
        this.keep(message.name, message.data);
        break;
      case "taken":
        this.keysTaken = message.count;
        break;
      case "waiting":
        this.waiting = message.waiting;
        break;
      case "notice":
        this.notice(message.text);
        break;
      case "failed":
        this.failed(message.message);
        break;
      case "exit":
        this.running = false;
        if (this.view.ended) this.view.ended(message.status);
        break;
    }
    this.settle();
  }

  // The program waits for a key with every key sent taken.
  get idle() {
    return this.waiting && this.keysTaken === this.keysSent;
  }

  // Waits at a prompt: idle, and what it wrote last is the prompt.
  get atPrompt() {
    return this.idle && this.outputTail === PROMPT;
  }

  // A promise settled when condition(session) holds: now, or after one of
  // the messages that follow.
  until(condition) {
    if (condition(this)) return Promise.resolve();
    return new Promise((resolve) => this.waiters.push({ condition, resolve }));
  }

  settle() {
    const ready = this.waiters.filter((waiter) => waiter.condition(this));
    this.waiters = this.waiters.filter((waiter) => !ready.includes(waiter));
    for (const waiter of ready) waiter.resolve();
  }

  failed(message) {
    this.running = false;
    if (this.view.failed) this.view.failed(message);
    this.settle();
  }

  // Keys go to the program in order; those the ring has no room for wait.
  sendKeys(keys) {
    if (!this.running || keys.length === 0) return;
    this.keysSent += keys.length;
    this.pending.push(...keys);
    this.flush();
  }

  // A file for the program's file system, kept in the browser too. It
  // reaches the running program before any key typed after it.
  async upload(name, data) {
    if (this.running) {
      this.pending.push({ name, data });
      this.flush();
    }
    await this.keep(name, data);
  }

  async keep(name, data) {
    this.files.set(name, { data, kept: true });
    this.changed();
    await this.store.put(name, data);
  }

  // Forgets a kept file: from the next start on the program sees the
  // preloaded one of that name, if any.
  async forget(name) {
    await this.store.remove(name);
    if (this.preloaded.has(name)) this.files.set(name, { data: this.preloaded.get(name), kept: false });
    else this.files.delete(name);
    this.changed();
  }

  // Hands over what is pending, in order, as far as the ring and the
  // mailbox have room, once the worker has started the program; tries
  // again later for the rest.
  flush() {
    if (!this.ready) return;
    if (!this.shared) {
      for (const entry of this.pending.splice(0)) {
        if (typeof entry === "number") this.worker.postMessage({ type: "keys", entries: [entry] });
        else this.worker.postMessage({ type: "file", ...entry });
      }
      return;
    }
    while (this.pending.length > 0 && this.handOver(this.pending[0])) this.pending.shift();
    if (this.pending.length > 0 && this.retryTimer === null)
      this.retryTimer = setTimeout(() => {
        this.retryTimer = null;
        this.flush();
      }, RETRY_MS);
  }

  // One pending key or file into shared memory; false when there is no room.
  handOver(entry) {
    if (typeof entry === "number") return this.ring.push(entry);
    if (!this.mailbox.isEmpty()) return false;
    if (!this.mailbox.put(entry.name, entry.data)) {
      this.notice(`${entry.name} is too large to hand to the running program: it is there from the next start on`);
      return true;
    }
    if (this.ring.push(RING_MAIL)) return true;
    this.mailbox.take();
    return false;
  }

  notice(text) {
    if (this.view.notice) this.view.notice(text);
  }

  onFilesChanged(listener) {
    this.listeners.push(listener);
  }

  changed() {
    for (const listener of this.listeners) listener(this.files);
  }
}
