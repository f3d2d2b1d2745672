// What the lower layers call in the layers above them. No folder includes a
// header of a folder above it, so these calls go through one table of
// function pointers that the top level fills in at start-up
// (toplevel/init.cpp), before anything can call them. Every entry is a
// cold path or one indirect call where a direct one was; the evaluator's
// poll countdown stays inline (core/poll.h) and calls through here only
// when a poll is due.
#pragma once

#include "core/node.h"

struct FileStream;

struct Hooks {
    // ---- The top level (toplevel/) ----------------------------------------
    // Closes the transcript, puts the console back and ends the process.
    void (*wrap_up)(int status);
    // Writes an error or break line (and its continuation line) where the
    // dialogue goes; ends_report: the exit that follows a report ends it.
    void (*print_error)(const char* kind, const char* cont_message, const char* message, Ref arg);
    void (*end_error_report)();
    // The nested read-eval-print loop of an error or a break: returns only
    // when the user continues a continuable one.
    void (*break_loop)(const char* kind, const char* cont_message, const char* message, Ref arg,
                       bool continuable);

    // ---- The evaluator (eval/) ---------------------------------------------
    // The cell that holds sym among an object frame's instance and class
    // variables, or null (valid until the next allocation).
    Ref* (*instance_var_cell)(Ref frame, Ref sym);
    // Applies a function to an argument list (the reader's read macros).
    Ref (*apply_function)(Ref fun, Ref args);

    // ---- Streams (io/) ------------------------------------------------------
    // Writes text on the value of *STANDARD-OUTPUT* (the collector's reports
    // and MEM's lines).
    void (*put_text)(const char* text);
    // Writes what a FILE node's stream still buffers, closes and frees it;
    // 0 or the errno of its first failed write.
    int (*close_file_stream)(FileStream* fs);
    // Writes what every open file buffers; 0 or the errno of one that failed.
    int (*flush_open_files)();
    // Bytes no program can be told about were lost: one line on standard
    // error, and the run's final status says so.
    void (*report_lost_output)(const char* what, int error);

    // ---- The console (console/) ---------------------------------------------
    // Looks at the keyboard for a break key (when the host says one is due).
    void (*check_break_keys)();
};

// Filled in by the top level at start-up; read-only from then on.
extern Hooks hooks;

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

// Ends the run through the top level's wrap-up, from any layer.
[[noreturn]] void wrap_up_with(int status);
[[noreturn]] inline void wrap_up() { wrap_up_with(EXIT_NORMAL); }
