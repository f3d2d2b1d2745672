// The top level's part in error reporting, installed as hooks at start-up:
// writing the report, and the break loop.
#pragma once

#include "core/errors.h"

// The error or break line, its argument and the continuation line, on the
// value of *STANDARD-OUTPUT* (a script's on standard error, with the file
// and line of the failing expression).
void write_error_report(const char* kind, const char* cont_message, const char* message, Ref arg);
// Every exit ends the report in progress, if any.
void end_report();
// The nested read-eval-print loop of an error or a break: returns only
// when the user continues a continuable one.
void break_loop(const char* kind, const char* cont_message, const char* message, Ref arg, bool continuable);
