// Error reporting: the error line and its continuation line, and the break
// loop, which the failure entry points of every layer (core/errors.h)
// reach through their hooks.
#include "toplevel/errors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/console.h"
#include "core/context.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/eval.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/streams.h"
#include "lib/system.h"
#include "toplevel/loader.h"
#include "toplevel/toplevel.h"

// Set while an error report is written. An error raised by the writing
// itself (no node left for the character queue that *STANDARD-OUTPUT* is)
// would fail the same way again, so its report is dropped; the exit that
// follows ends the report. A break report (a break key pressed meanwhile)
// is always written.
static bool reporting_error;

void end_report() { reporting_error = false; }

// A script's report begins with the file and the line of the expression
// that failed ("prog.lsp:12: "), when it came from a file being loaded.
static void put_report_place(Ref out) {
    if (!load_place.name[0]) return;
    char place[LOAD_PLACE_NAME_SIZE + 16];
    std::snprintf(place, sizeof place, "%s:%ld: ", load_place.name, static_cast<long>(load_place.line));
    put_chars(out, place);
}

// The report goes to the value of *STANDARD-OUTPUT*, or for a script to
// The report goes to the value of *STANDARD-OUTPUT*, or for a script to
// standard error, which takes each byte at once after what the script
// wrote before.
void write_error_report(const char* kind, const char* cont_message, const char* message, Ref arg) {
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

// The nested read-eval-print loop. Returns only when the user continues a
// continuable report; aborting unwinds silently to the next error frame.
void break_loop(const char* kind, const char* cont_message, const char* message, Ref arg, bool continuable) {
    write_error_report(kind, cont_message, message, arg);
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
