// Start-up, the top-level read-eval-print loop, and the output routines the
// error reporter, the collector and the loader share.
#pragma once

#include "core/node.h"

struct FileStream;

// The transcript file, or null when none is open.
extern FileStream* transcript_file;

// The program's entry point, shared by both builds.
int quirn_main(int argc, char** argv);

// What every resumption of the top-level frame resets, silently.
void toplevel_reset_after_unwinding();

void print_value(Ref value);
void put_text(const char* text);

// Exit statuses: a normal end (end of input, EXIT), a fatal start-up error,
// and an end forced by a signal is 128 + the signal's number.
constexpr int EXIT_NORMAL = 0;
constexpr int EXIT_FATAL = 1;
// Closes the transcript, puts the console back and ends the process.
[[noreturn]] void wrap_up_with(int status);
[[noreturn]] inline void wrap_up() { wrap_up_with(EXIT_NORMAL); }
