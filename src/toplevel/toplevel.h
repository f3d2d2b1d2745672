// Start-up, the top-level read-eval-print loop and the wrap-up.
#pragma once

#include "core/hooks.h"
#include "core/node.h"

struct FileStream;

// Standard error as a FILE node while a script runs (quirn --script), where
// error reports go; NIL otherwise.
extern Ref script_report_stream;
inline bool running_script() { return script_report_stream != NIL; }

struct Device;

// The program's entry point, shared by both builds, with the build's device.
int quirn_main(int argc, char** argv, const Device* device);

// The wrap-up behind wrap_up_with (core/hooks.h): closes the transcript,
// puts the console back and ends the process.
[[noreturn]] void end_run(int status);

// What every resumption of the top-level frame resets, silently.
void toplevel_reset_after_unwinding();

// Reads expressions from *STANDARD-INPUT*, evaluating each and printing its
// value, until the input ends: the top level's loop and the break loop's.
void read_eval_print();
