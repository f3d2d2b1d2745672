// The interpreter's worker: runs one program (quirn or quirnpc) in its
// WebAssembly module and is the module's host (the quirnHost object of
// web/README.md). Keys come from the page through the shared key ring, or,
// in the fallback build for a page that is not cross-origin isolated,
// through messages that the worker takes while the module waits. What the
// program shows and writes goes to the page as messages: the screen as the
// adapter memory and the video state, console output as bytes, and every
// file the program closes after writing it.
"use strict";

importScripts("keyring.js");

const FACTORIES = { quirn: "createQuirn", quirnpc: "createQuirnPc" };

let module = null;
// The program's working directory in the module's in-memory file system:
// files the page hands over go there, and are named relative to it.
let home = "/";

function post(message, transfer) {
  self.postMessage(message, transfer || []);
}

// True while the worker itself writes a file: its closing is no news.
let handingOver = false;

// A file the page hands over, by its name relative to the working
// directory or absolute (as the program named it when it wrote the file),
// with the folders it needs. One that cannot be written is reported and
// left out: the program starts all the same.
function writeHomeFile(name, data) {
  const path = name.startsWith("/") ? name : home === "/" ? `/${name}` : `${home}/${name}`;
  handingOver = true;
  try {
    module.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")) || "/");
    module.FS.writeFile(path, data);
  } catch (error) {
    post({ type: "notice", text: `${name} could not be put in the program's file system` });
  } finally {
    handingOver = false;
  }
}

// Host members shared by both ways of taking keys.
function commonHost() {
  let lastAdapter = null;
  let lastVideo = "";
  return {
    write(bytes) {
      const copy = bytes.slice();
      post({ type: "output", data: copy }, [copy.buffer]);
    },
    // The page needs a new picture only when something changed.
    screen(adapter, video) {
      const videoKey = JSON.stringify(video);
      if (videoKey === lastVideo && lastAdapter !== null && sameBytes(adapter, lastAdapter)) return;
      lastVideo = videoKey;
      lastAdapter = adapter.slice();
      const copy = adapter.slice();
      post({ type: "screen", adapter: copy, video: { ...video } }, [copy.buffer]);
    },
    fileClosed(path) {
      if (handingOver) return;
      const data = module.FS.readFile(path);
      const prefix = home === "/" ? "/" : `${home}/`;
      const name = path.startsWith(prefix) ? path.slice(prefix.length) : path;
      post({ type: "file", name, data }, [data.buffer]);
    },
  };
}

// The page learns of every key the program takes, and when it waits for
// a key and when it runs again: so it knows when the program has dealt
// with what was typed.
let keysTaken = 0;

function taken(key) {
  if (key !== NO_KEY) post({ type: "taken", count: ++keysTaken });
  return key;
}

function announceWaiting(waiting) {
  post({ type: "waiting", waiting });
}

function sameBytes(a, b) {
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// Keys from the shared ring: waiting blocks the worker, which costs nothing
// however deep the program is; a file from the page arrives as a mark in
// the ring and is written before the next key is answered.
function sharedHost(ring, mailbox) {
  function next() {
    for (;;) {
      const entry = ring.take();
      if (entry !== RING_MAIL) return taken(entry);
      const file = mailbox.take();
      writeHomeFile(file.name, file.data);
    }
  }
  return {
    ...commonHost(),
    pipe: false,
    waitKey() {
      let key = next();
      if (key !== NO_KEY) return key;
      announceWaiting(true);
      while (key === NO_KEY) {
        ring.waitForEntry();
        key = next();
      }
      announceWaiting(false);
      return key;
    },
    pollKey: next,
  };
}

// Keys as messages, for the Asyncify build: a wait answers a promise that
// the next key keeps, and every poll first lets the worker take the
// messages that have come (a message to itself is the quickest way back).
function messageHost(keys) {
  let waiting = null;
  const yielder = new MessageChannel();
  self.onmessage = (event) => {
    const message = event.data;
    if (message.type === "keys") keys.push(...message.entries);
    else if (message.type === "file") writeHomeFile(message.name, message.data);
    if (waiting !== null && keys.length > 0) {
      const resolve = waiting;
      waiting = null;
      resolve(keys.shift());
    }
  };
  return {
    ...commonHost(),
    pipe: false,
    waitKey() {
      if (keys.length > 0) return taken(keys.shift());
      announceWaiting(true);
      return new Promise((resolve) => {
        waiting = (key) => {
          announceWaiting(false);
          resolve(taken(key));
        };
      });
    },
    pollKey() {
      return new Promise((resolve) => {
        yielder.port2.onmessage = () => resolve(keys.length > 0 ? taken(keys.shift()) : NO_KEY);
        yielder.port1.postMessage(0);
      });
    },
  };
}

async function start(options) {
  const folder = options.shared ? "worker" : "worker-async";
  try {
    importScripts(`${folder}/${options.program}.js`);
  } catch (error) {
    post({ type: "failed", message: options.shared ? `${options.program} could not be loaded`
      : "this page is not cross-origin isolated, and the build that does without shared memory is not on this site" });
    return;
  }
  const host = options.shared
    ? sharedHost(new KeyRing(options.ring), new Mailbox(options.mailbox))
    : messageHost([]);
  let exited = false;
  const finish = (status) => {
    if (exited) return;
    exited = true;
    post({ type: "exit", status });
  };
  module = await self[FACTORIES[options.program]]({
    quirnHost: host,
    locateFile: (path) => `${folder}/${path}`,
    onExit: finish,
  });
  home = module.FS.cwd();
  for (const file of options.files) writeHomeFile(file.name, file.data);
  // From now on the page may send keys and files.
  post({ type: "started" });
  try {
    // The Asyncify build's callMain returns at the first wait for a key;
    // its end comes through onExit alone.
    const status = module.callMain([]);
    if (options.shared) finish(typeof status === "number" ? status : 0);
  } catch (error) {
    if (error && error.name === "ExitStatus") finish(error.status);
    else {
      post({ type: "failed", message: String(error && error.message ? error.message : error) });
      finish(-1);
    }
  }
}

self.onmessage = (event) => {
  if (event.data.type === "start") start(event.data);
};
