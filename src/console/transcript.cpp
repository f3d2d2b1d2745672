// The transcript file and TRANSCRIPT: the copy of the dialogue, its opening
// and closing, and the one-line report of a transcript that failed.
#include "console/transcript.h"

#include <cstdio>

#include "console/console.h"
#include "core/args.h"
#include "core/store.h"
#include "core/system_symbols.h"
#include "io/streams.h"

FileStream* transcript_file;

void open_transcript(const char* name) {
    transcript_file = open_file_stream(name, "w");
    if (!transcript_file) {
        char line[512];
        std::snprintf(line, sizeof line, "can't open transcript file: %s\n", name);
        console_write_raw(line);
    }
}

int close_transcript() {
    if (!transcript_file) return 0;
    int error = close_file_stream(transcript_file);
    transcript_file = nullptr;
    return error;
}

void copy_to_transcript(int c) {
    if (!transcript_file) return;
    file_put_char(transcript_file, c);
    if (transcript_file->error == 0) return;
    close_transcript();
    report_transcript_failure();
}

// Closes the transcript that is open and, given a name, starts a new one.
// A file that cannot be opened leaves no transcript and no message.
Ref bi_transcript(Ref args) {
    Ref name = more_args(args) ? next_arg_of_type(STRING, &args) : NIL;
    check_no_more_args(args);
    if (close_transcript() != 0) report_transcript_failure();
    if (name != NIL) transcript_file = open_file_stream_collecting(string_text(name), "w");
    return boolean(transcript_file != nullptr);
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow TRANSCRIPT_BUILTINS[] = {
    {"TRANSCRIPT", SUBR, bi_transcript},
};
// clang-format on
const int TRANSCRIPT_BUILTIN_COUNT = sizeof TRANSCRIPT_BUILTINS / sizeof TRANSCRIPT_BUILTINS[0];
