// Error reporting, the break loop, the TraceStack of forms under evaluation
// and the back-trace.
#pragma once

#include "core/node.h"

constexpr int TRACE_ENTRIES = 500;
extern Ref trace_stack[TRACE_ENTRIES];
extern int16_t trace_depth;
extern int16_t break_level;

void init_trace_stack();

[[noreturn]] void fail_with(const char* message, Ref arg);
void fail_continuable(const char* cont_message, const char* message, Ref arg);
[[noreturn]] void fail_at_form(const char* message);
[[noreturn]] void fail_no_break(const char* message);
void enter_break(const char* message, Ref arg);

void print_error(const char* kind, const char* cont_message, const char* message, Ref arg);
// Every exit ends the error report in progress, if any (see print_error).
void end_error_report();
void print_backtrace(int n);
Ref current_form();
