// How every layer reports an error, and the TraceStack of forms under
// evaluation. The choice between unwinding and a break loop is made here;
// writing the report and running the break loop belong to the top level,
// which installs them as hooks (core/hooks.h). None of the failures
// returns, except that a continuable error or a break returns when the user
// continues from its break loop.
#pragma once

#include "core/node.h"

// Forms under evaluation, innermost at trace_depth (-1: none). Every
// Context frame saves and restores the depth. Not GC roots: each form is
// also held by the evaluation that recorded it. 500 entries, or a quarter
// of the EvalStack's entries when the command line makes that larger: the
// depth counts every level, recorded or not, so it is 32 bits wide for the
// deep recursion a large EvalStack allows.
constexpr int32_t TRACE_ENTRIES = 500;  // the default, and the least
extern Ref* trace_stack;
extern int32_t trace_entries;
extern int32_t trace_depth;
// The TraceStack's size as MEM accounts it: far pointers.
inline int32_t trace_stack_bytes() { return trace_entries * 4; }
// Gives the TraceStack `entries` entries (at least TRACE_ENTRIES), at
// start-up. When the host has not the memory: "insufficient memory" and
// the run ends.
void size_trace_stack(int32_t entries);
// Active break loops; shown in the prompt.
extern int16_t break_level;
// Break loops opened so far, error and break alike. A step that can run
// Lisp only through a break loop (a character written to the console, which
// looks for the break key) compares it before and after to learn whether
// any Lisp ran.
extern uint32_t break_loops_opened;
// No form under evaluation, no break loop.
void init_trace_stack();
// The innermost form under evaluation, or *UNBOUND* when there is none.
Ref current_form();

[[noreturn]] void fail_with(const char* message, Ref arg);
void fail_continuable(const char* cont_message, const char* message, Ref arg);
[[noreturn]] void fail_at_form(const char* message);
[[noreturn]] void fail_no_break(const char* message);
void enter_break(const char* message, Ref arg);

void print_error(const char* kind, const char* cont_message, const char* message, Ref arg);
// Every exit ends the error report in progress, if any (see print_error).
void end_error_report();
