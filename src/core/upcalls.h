// What the kernel calls in the layers above it. Nothing in core/ includes a
// header from above; these few routines and roots are defined where their
// behaviour belongs and only named here, the way machine/device.h names
// what each device layer supplies. The error entry points are in
// core/errors.h.
#pragma once

#include "core/node.h"

struct FileStream;

// ---- The top level (toplevel/toplevel.cpp) --------------------------------
// Writes text on the value of *STANDARD-OUTPUT*: the collector's reports and
// MEM's lines.
void put_text(const char* text);

// Exit statuses: a normal end (end of input, EXIT), a fatal start-up error,
// and an end forced by a signal is 128 + the signal's number.
constexpr int EXIT_NORMAL = 0;
constexpr int EXIT_FATAL = 1;
// The status of a run that lost output (see report_lost_output): a shell, a
// make or a script sees that the bytes did not all arrive.
constexpr int EXIT_OUTPUT_LOST = 1;
// The status of a run that failed at what it was asked: a script abandoned
// by an error, a command-line file that could not be loaded, a screen
// image that could not be written.
constexpr int EXIT_FAILED = 1;
// Closes the transcript, puts the console back and ends the process.
[[noreturn]] void wrap_up_with(int status);
[[noreturn]] inline void wrap_up() { wrap_up_with(EXIT_NORMAL); }

// ---- Variables (eval/eval.cpp, objects/objects.cpp) -----------------------
// Reports an unbound variable (continuable): returns when the user continues.
void unbound_variable(Ref sym);
// Object frames: a CONS (object . class) in the Environment. The cell that
// holds sym among the frame's instance and class variables, or null; valid
// until the next allocation.
Ref* instance_var_cell(Ref frame, Ref sym);

// ---- Streams (io/streams.cpp) ---------------------------------------------
// Writes what a stream a FILE node owned still buffers, closes it and frees
// it (the collector's sweep, CLOSE). Answers 0, or the errno of the first
// write that failed on it, then or before.
int close_file_stream(FileStream* fs);
// Bytes that no program can be told about any more were lost (a file
// dropped unclosed, the wrap-up, the console output): one line on standard
// error, "quirn: WHAT write failed: REASON", and the run's final exit status
// becomes EXIT_OUTPUT_LOST.
void report_lost_output(const char* what, int error);
extern bool output_was_lost;
// The FILE nodes made for the console at start-up. GC roots: collecting one
// would close the console for good, with no way to open it again.
extern Ref console_input_node;
extern Ref console_output_node;
