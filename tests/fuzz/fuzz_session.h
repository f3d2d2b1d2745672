// One interpreter that runs input after input: each input is typed at the
// console of a fresh-looking session (the symbol table, every symbol's value
// and property list, the read table, the segment size and the countdown to
// the next keyboard poll are put back as they were after start-up), read,
// evaluated and printed until it ends. The built-ins that reach the host
// (DOS, EXIT, LOAD, TRANSCRIPT, POKE, GET-KEY, the file openers) are
// replaced by harmless stand-ins.
#pragma once

#include <cstddef>

// Brings the interpreter up; once per process.
void fuzz_session_start();
// Runs one input to its end (or to the end of its evaluation budget). An
// input whose first byte is Ctrl-B or Ctrl-C has that key pressed during
// the break-key poll its second byte chooses; the rest is what is typed.
void fuzz_session_run(const unsigned char* data, size_t size);
