// Runs a web build module under node as the native program runs from a
// pipe: standard input's bytes are the keys (the module applies the pipe
// rules), console output goes to standard output, files are the host's,
// and the exit status is the program's.
//
//   node web/node_runner.js build-web/node/quirn.js [program arguments]
'use strict';

const fs = require('fs');
const path = require('path');

// node 18 and later have a global fetch, which the module's loader would
// try on the .wasm file's path; without it the loader reads the file.
delete globalThis.fetch;

const INPUT_FD = 0;
const OUTPUT_FD = 1;
const INPUT_CHUNK = 65536;
const NO_KEY = -1;
// Exit status of a run whose output pipe closed, as for a filter that
// SIGPIPE ended (what the native build reports).
const BROKEN_PIPE_STATUS = 141;

const input = Buffer.alloc(INPUT_CHUNK);
let inputLength = 0;
let inputPosition = 0;
let inputEnded = false;

// Blocks until more input is there; false at its end. A standard input
// left non-blocking by whoever started node answers EAGAIN: wait and retry.
const pause = new Int32Array(new SharedArrayBuffer(4));
function fillInput() {
  for (;;) {
    try {
      inputLength = fs.readSync(INPUT_FD, input, 0, INPUT_CHUNK, null);
      inputPosition = 0;
      return inputLength > 0;
    } catch (error) {
      if (error.code === 'EAGAIN') Atomics.wait(pause, 0, 0, 1);
      else if (error.code === 'EOF') return false;
      else throw error;
    }
  }
}

function writeAll(bytes) {
  let done = 0;
  while (done < bytes.length) {
    try {
      done += fs.writeSync(OUTPUT_FD, bytes, done, bytes.length - done);
    } catch (error) {
      if (error.code === 'EAGAIN') Atomics.wait(pause, 0, 0, 1);
      else if (error.code === 'EPIPE') process.exit(BROKEN_PIPE_STATUS);
      else throw error;
    }
  }
}

const quirnHost = {
  pipe: true,
  waitKey() {
    if (inputPosition === inputLength && (inputEnded || !fillInput())) {
      inputEnded = true;
      return NO_KEY;
    }
    return input[inputPosition++];
  },
  pollKey() {
    return NO_KEY;
  },
  write(bytes) {
    writeAll(bytes);
  },
};

const [modulePath, ...programArguments] = process.argv.slice(2);
if (!modulePath) {
  process.stderr.write('usage: node node_runner.js MODULE.js [ARGUMENTS...]\n');
  process.exit(2);
}
const factory = require(path.resolve(modulePath));
factory({ quirnHost, noInitialRun: true }).then((module) => {
  module.callMain(programArguments);
});
