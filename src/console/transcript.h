// The transcript: a file that receives every character written to the
// console output and every finished console input line, opened by -tFILE
// and by TRANSCRIPT, closed at the wrap-up.
#pragma once

#include "core/builtins.h"

struct FileStream;

// TRANSCRIPT's row.
extern const BuiltinRow TRANSCRIPT_BUILTINS[];
extern const int TRANSCRIPT_BUILTIN_COUNT;

// The transcript file, or null when none is open.
extern FileStream* transcript_file;
// Opens the transcript named on the command line; a file that cannot be
// opened is said on the console, and the session goes on without one.
void open_transcript(const char* name);
// Closes the transcript if one is open. Answers 0, or the errno of a write
// to it that failed.
int close_transcript();
// Copies a character to the transcript, if one is open. A transcript that
// can no longer be written is closed and reported once, on the console.
void copy_to_transcript(int c);
