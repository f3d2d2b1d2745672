// The channel from the page to the interpreter's worker when the page is
// cross-origin isolated: a ring of keys in shared memory, which the worker
// reads while the interpreter runs (blocking on it with Atomics.wait when
// it needs a key), and a mailbox through which the page hands a file to the
// running program. Loaded by the page and by the worker (importScripts).
"use strict";

// Ring layout, in 32-bit slots: the write index, the read index, then the
// keys. One writer (the page) and one reader (the worker); the ring is full
// when the write index is one behind the read index.
const RING_WRITE = 0;
const RING_READ = 1;
const RING_HEADER = 2;
// Room for a pasted page of text; a paste that fills it waits for the
// program to read.
const RING_KEYS = 8192;
// A ring entry that is no key (keys are ch + 256 * scan, 0-65535): the
// mailbox holds a file for the worker.
const RING_MAIL = -2;
const NO_KEY = -1;

// Mailbox layout: a 32-bit header (state, name length, data length), then
// the name's UTF-8 bytes and the file's bytes.
const MAIL_STATE = 0;
const MAIL_NAME_LENGTH = 1;
const MAIL_DATA_LENGTH = 2;
const MAIL_HEADER_BYTES = 12;
const MAIL_EMPTY = 0;
const MAIL_FULL = 1;
// The largest file the page hands over while a program runs: source files
// and data are far smaller.
const MAIL_MAX_BYTES = 4 << 20;

class KeyRing {
  constructor(buffer) {
    this.buffer = buffer;
    this.slots = new Int32Array(buffer);
  }

  static create() {
    return new KeyRing(new SharedArrayBuffer((RING_HEADER + RING_KEYS) * 4));
  }

  // Page side: false when the ring is full.
  push(entry) {
    const write = Atomics.load(this.slots, RING_WRITE);
    const next = (write + 1) % RING_KEYS;
    if (next === Atomics.load(this.slots, RING_READ)) return false;
    Atomics.store(this.slots, RING_HEADER + write, entry);
    Atomics.store(this.slots, RING_WRITE, next);
    Atomics.notify(this.slots, RING_WRITE);
    return true;
  }

  // Worker side: the next entry, or NO_KEY when the ring is empty.
  take() {
    const read = Atomics.load(this.slots, RING_READ);
    if (read === Atomics.load(this.slots, RING_WRITE)) return NO_KEY;
    const entry = Atomics.load(this.slots, RING_HEADER + read);
    Atomics.store(this.slots, RING_READ, (read + 1) % RING_KEYS);
    return entry;
  }

  // Worker side: blocks until an entry is there.
  waitForEntry() {
    const read = Atomics.load(this.slots, RING_READ);
    while (Atomics.load(this.slots, RING_WRITE) === read)
      Atomics.wait(this.slots, RING_WRITE, read);
  }
}

class Mailbox {
  constructor(buffer) {
    this.buffer = buffer;
    this.header = new Int32Array(buffer, 0, 3);
    this.bytes = new Uint8Array(buffer, MAIL_HEADER_BYTES);
  }

  static create() {
    return new Mailbox(new SharedArrayBuffer(MAIL_HEADER_BYTES + MAIL_MAX_BYTES));
  }

  // Page side: whether the worker has taken the last file.
  isEmpty() {
    return Atomics.load(this.header, MAIL_STATE) === MAIL_EMPTY;
  }

  // Page side, with the mailbox empty; false when the file is too big.
  put(name, data) {
    const encodedName = new TextEncoder().encode(name);
    if (encodedName.length + data.length > MAIL_MAX_BYTES) return false;
    this.bytes.set(encodedName, 0);
    this.bytes.set(data, encodedName.length);
    Atomics.store(this.header, MAIL_NAME_LENGTH, encodedName.length);
    Atomics.store(this.header, MAIL_DATA_LENGTH, data.length);
    Atomics.store(this.header, MAIL_STATE, MAIL_FULL);
    return true;
  }

  // Worker side: the file as { name, data } (copies), emptying the mailbox.
  take() {
    const nameLength = Atomics.load(this.header, MAIL_NAME_LENGTH);
    const dataLength = Atomics.load(this.header, MAIL_DATA_LENGTH);
    // TextDecoder refuses views of shared memory: decode a copy.
    const name = new TextDecoder().decode(this.bytes.slice(0, nameLength));
    const data = this.bytes.slice(nameLength, nameLength + dataLength);
    Atomics.store(this.header, MAIL_STATE, MAIL_EMPTY);
    return { name, data };
  }
}
