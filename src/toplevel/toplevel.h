// Start-up, the top-level read-eval-print loop, and the output routines the
// error reporter, the collector and the loader share.
#pragma once

#include "core/node.h"
#include "core/upcalls.h"

struct FileStream;

// The transcript file, or null when none is open.
extern FileStream* transcript_file;
// Standard error as a FILE node while a script runs (quirn --script), where
// error reports go; NIL otherwise.
extern Ref script_report_stream;
inline bool running_script() { return script_report_stream != NIL; }
// Closes the transcript if one is open. Answers 0, or the errno of a write
// to it that failed.
int close_transcript();

// The program's entry point, shared by both builds.
int quirn_main(int argc, char** argv);

// What every resumption of the top-level frame resets, silently.
void toplevel_reset_after_unwinding();

void print_value(Ref value);
