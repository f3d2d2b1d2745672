// Start-up, the top-level read-eval-print loop, and the output routines the
// error reporter, the collector and the loader share.
#pragma once

#include <cstdio>

#include "core/node.h"

struct FileStream;

// The transcript file, or null when none is open.
extern FileStream* transcript_file;

// The program's entry point, shared by both builds.
int quirn_main(int argc, char** argv);

void print_value(Ref value);
void put_text(const char* text);
[[noreturn]] void wrap_up();
