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
#include "io/printer.h"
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
    RootFrame roots = open_root_frame();
    roots.keep(arg);
    Ref out = running_script() ? script_report_stream : symbol_value(s_standard_output);
    roots.keep(out);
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
    roots.close();
}

// An exit to the break loop: CLEAN-UP ends it aborting, CONTINUE ends it
// when the report is continuable, and after an error it reads on. Answers
// whether the loop ends aborting (so does the end of input).
static bool resume_break_loop(bool continuable) {
    switch (jump_code) {
        case CTX_CLEANUP: return true;
        case CTX_CONTINUE:
            // Refused as an error, which resumes this loop again.
            if (!continuable) fail_no_break("this error can't be continued");
            put_text("[ continue from break loop ]\n");
            return false;
        default:
            discard_input_line();
            read_eval_print();
            return true;
    }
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
    bool aborting;
    RUN_IN_CONTEXT(CTX_ERROR | CTX_CLEANUP | CTX_CONTINUE, s_t, (read_eval_print(), aborting = true),
                   aborting = resume_break_loop(continuable));
    --break_level;
    if (aborting) {
        put_text("[ abort to previous level ]\n");
        signal_error(nullptr, NIL);
    }
}
