// Error reporting: the error line and its continuation line, the choice
// between unwinding and a break loop, the break loop itself, and the
// TraceStack of forms under evaluation with the back-trace printed from it.
#include "toplevel/errors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/context.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/eval.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/streams.h"
#include "toplevel/toplevel.h"

// Forms under evaluation, innermost at trace_depth. Not GC roots: each form
// is also held by the evaluation that recorded it.
Ref trace_stack[TRACE_ENTRIES];
int16_t trace_depth = -1;
int16_t break_level;  // active break loops; shown in the prompt

void init_trace_stack() {
    trace_depth = -1;
    break_level = 0;
    poll_countdown = 0;
}

Ref current_form() {
    if (trace_depth >= 0 && trace_depth < TRACE_ENTRIES) return trace_stack[trace_depth];
    return s_unbound;
}

// Set while an error report is written. An error raised by the writing
// itself (no node left for the character queue that *STANDARD-OUTPUT* is)
// would fail the same way again, so its report is dropped; the exit that
// follows ends the report. A break report (a break key pressed meanwhile)
// is always written.
static bool reporting_error;

void end_error_report() { reporting_error = false; }

// A script's report begins with the file and the line of the expression
// that failed ("prog.lsp:12: "), when it came from a file being loaded.
static void put_report_place(Ref out) {
    if (!load_place.name[0]) return;
    char place[LOAD_PLACE_NAME_SIZE + 16];
    std::snprintf(place, sizeof place, "%s:%ld: ", load_place.name, static_cast<long>(load_place.line));
    put_chars(out, place);
}

// The report goes to the value of *STANDARD-OUTPUT*, or for a script to
// standard error, which takes each byte at once after what the script
// wrote before.
void print_error(const char* kind, const char* cont_message, const char* message, Ref arg) {
    bool is_error = std::strcmp(kind, "error") == 0;
    if (is_error && reporting_error) return;
    reporting_error = is_error;
    Ref** saved = evstack_save();
    PROTECT_KEEP(arg);
    Ref out = running_script() ? script_report_stream : symbol_value(s_standard_output);
    PROTECT_KEEP(out);
    if (running_script()) put_report_place(out);
    put_chars(out, kind);
    put_chars(out, ": ");
    put_chars(out, message);
    if (arg == s_unbound) {
        put_chars(out, "\n");
    } else {
        put_chars(out, " - ");
        print_expr(out, arg, true);
        put_newline(out);
    }
    if (cont_message) {
        put_chars(out, "if continued: ");
        put_chars(out, cont_message);
        put_chars(out, "\n");
    }
    reporting_error = false;
    evstack_restore(saved);
}

void print_backtrace(int n) {
    for (int depth = trace_depth; depth >= 0; --depth) {
        if (n >= 0) {
            if (n == 0) break;
            --n;
        }
        if (depth < TRACE_ENTRIES) print_value(trace_stack[depth]);
    }
}

// The nested read-eval-print loop. Returns only when the user continues a
// continuable report; aborting unwinds silently to the next error frame.
static void break_loop(const char* kind, const char* cont_message, const char* message, Ref arg,
                       bool continuable) {
    print_error(kind, cont_message, message, arg);
    discard_input_line();
    if (symbol_value(s_tracenable) != NIL) {
        Ref limit = symbol_value(s_tracelimit);
        print_backtrace(is_fixnum(limit) ? fixnum_low16(limit) : -1);
    }
    ++break_level;
    Ref** saved = evstack_save();
    Ref expr;
    PROTECT1(expr);
    Context ctx;
    push_context(&ctx, CTX_ERROR | CTX_CLEANUP | CTX_CONTINUE, s_t);
    bool aborting;
    for (;;) {
        int code = ARM_CONTEXT(ctx);
        if (code == CTX_ERROR) {
            discard_input_line();
            continue;
        }
        if (code == CTX_CLEANUP) {
            aborting = true;
            break;
        }
        if (code == CTX_CONTINUE) {
            if (continuable) {
                put_text("[ continue from break loop ]\n");
                aborting = false;
                break;
            }
            fail_no_break("this error can't be continued");
        }
        if (!read_expr(symbol_value(s_standard_input), &expr, false)) {
            aborting = true;
            break;
        }
        expr = evaluate(expr);
        print_value(expr);
    }
    pop_context(&ctx);
    --break_level;
    evstack_restore(saved);
    if (aborting) {
        put_text("[ abort to previous level ]\n");
        signal_error(nullptr, NIL);
    }
}

static void raise_error(const char* cont_message, const char* message, Ref arg, bool continuable) {
    if (symbol_value(s_breakenable) == NIL) signal_error(message, arg);
    break_loop("error", cont_message, message, arg, continuable);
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

void enter_break(const char* message, Ref arg) { break_loop("break", nullptr, message, arg, true); }
