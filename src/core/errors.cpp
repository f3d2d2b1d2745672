// The failure entry points of every layer and the TraceStack: an error
// unwinds to the innermost error frame, or, while *BREAKENABLE* is set,
// opens a break loop through the top level's hook.
#include "core/errors.h"

#include <cstdlib>

#include "core/context.h"
#include "core/hooks.h"
#include "core/poll.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"

// The TraceStack: the default size here, a larger one from the host, kept
// for the whole run.
static Ref default_trace_stack[TRACE_ENTRIES];
Ref* trace_stack = default_trace_stack;
int32_t trace_entries = TRACE_ENTRIES;
int32_t trace_depth = -1;
int16_t break_level;
uint32_t break_loops_opened;
int16_t poll_countdown;

void init_trace_stack() {
    trace_depth = -1;
    break_level = 0;
    poll_countdown = 0;
}

void size_trace_stack(int32_t entries) {
    QUIRN_ASSERT(entries >= TRACE_ENTRIES);
    if (entries == trace_entries) return;
    trace_stack = static_cast<Ref*>(obtain_startup_memory(static_cast<size_t>(entries), sizeof(Ref)));
    trace_entries = entries;
}

Ref current_form() {
    if (trace_depth >= 0 && trace_depth < trace_entries) return trace_stack[trace_depth];
    return s_unbound;
}

// Every break loop is opened here, so that break_loops_opened counts them all.
static void open_break_loop(const char* kind, const char* cont_message, const char* message, Ref arg,
                            bool continuable) {
    ++break_loops_opened;
    hooks.break_loop(kind, cont_message, message, arg, continuable);
}

static void raise_error(const char* cont_message, const char* message, Ref arg, bool continuable) {
    if (symbol_value(s_breakenable) == NIL) signal_error(message, arg);
    open_break_loop("error", cont_message, message, arg, continuable);
}

void fail_with(const char* message, Ref arg) {
    raise_error(nullptr, message, arg, false);
    std::abort();  // a non-continuable report never returns
}

void fail_continuable(const char* cont_message, const char* message, Ref arg) {
    raise_error(cont_message, message, arg, true);
}

void fail_at_form(const char* message) { fail_with(message, current_form()); }

void fail_no_break(const char* message) { signal_error(message, s_unbound); }

void enter_break(const char* message, Ref arg) { open_break_loop("break", nullptr, message, arg, true); }

void print_error(const char* kind, const char* cont_message, const char* message, Ref arg) {
    hooks.print_error(kind, cont_message, message, arg);
}

void end_error_report() { hooks.end_error_report(); }

void check_break_keys() { hooks.check_break_keys(); }

void wrap_up_with(int status) {
    hooks.wrap_up(status);
    std::abort();  // the wrap-up ends the process
}
