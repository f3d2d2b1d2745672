// The input and output built-ins: READ, the printing functions, FLATSIZE and
// FLATC, opening and closing files by name, and character and line input.
// Each is a thin layer over the streams, the reader and the printer.
//
// A stream argument that is given is that stream, even NIL; only a missing
// one means the value of *STANDARD-INPUT* or *STANDARD-OUTPUT*. Every body
// keeps its stream protected while it works: a break loop opened by a break
// key during console output may change those symbols and collect, and the
// stream in use must not be freed under it.
#include "lib/iofns.h"

#include "core/args.h"
#include "core/errors.h"
#include "core/node.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/streams.h"

constexpr int NEWLINE = 10;

static Ref input_stream_arg(Ref* args) {
    return more_args(*args) ? next_stream_arg(args) : symbol_value(s_standard_input);
}

static Ref output_stream_arg(Ref* args) {
    return more_args(*args) ? next_stream_arg(args) : symbol_value(s_standard_output);
}

Ref bi_read(Ref args) {
    Ref stream = input_stream_arg(&args);
    Ref eof_value = more_args(args) ? next_arg(&args) : NIL;
    bool nested = more_args(args) && next_arg(&args) != NIL;
    check_no_more_args(args);
    RootFrame roots = open_root_frame();
    Ref value;
    roots.keep(stream);
    roots.protect(value);
    if (!read_expr(stream, &value, nested)) value = eof_value;
    roots.close();
    return value;
}

// ---- Output ---------------------------------------------------------------

// PRINT, PRIN1 and PRINC: the value, with or without escapes, and for PRINT
// a newline after it.
static Ref print_with(Ref args, bool escape, bool newline) {
    Ref value = next_arg(&args);
    Ref stream = output_stream_arg(&args);
    check_no_more_args(args);
    RootFrame roots = open_root_frame();
    roots.keep(stream);
    print_expr(stream, value, escape);
    if (newline) put_newline(stream);
    roots.close();
    return value;
}

Ref bi_print(Ref args) { return print_with(args, true, true); }
Ref bi_prin1(Ref args) { return print_with(args, true, false); }
Ref bi_princ(Ref args) { return print_with(args, false, false); }

Ref bi_terpri(Ref args) {
    Ref stream = output_stream_arg(&args);
    check_no_more_args(args);
    RootFrame roots = open_root_frame();
    roots.keep(stream);
    put_newline(stream);
    roots.close();
    return NIL;
}

Ref bi_write_char(Ref args) {
    Ref code = next_arg_of_type(FIXNUM, &args);
    Ref stream = output_stream_arg(&args);
    check_no_more_args(args);
    RootFrame roots = open_root_frame();
    roots.keep(stream);
    put_char(stream, fixnum_low16(code));
    roots.close();
    return code;
}

// FLATSIZE and FLATC: print on the null stream, which only counts.
static Ref flat_size(Ref args, bool escape) {
    Ref value = next_arg(&args);
    check_no_more_args(args);
    output_count = 0;
    print_expr(NIL, value, escape);
    return make_fixnum(static_cast<int32_t>(output_count < INT32_MAX ? output_count : INT32_MAX));
}

Ref bi_flatsize(Ref args) { return flat_size(args, true); }
Ref bi_flatc(Ref args) { return flat_size(args, false); }

// ---- Files ----------------------------------------------------------------

// OPENI and OPENO: a FILE node on the named file, or NIL when it cannot be
// opened. The node is made first, so that no failing allocation can leave
// an open file that nothing owns.
static Ref open_file(Ref args, const char* mode) {
    Ref name = next_arg(&args);
    check_no_more_args(args);
    const char* text = name_text(name);
    RootFrame roots = open_root_frame();
    Ref file = make_stream(nullptr);
    roots.keep(file);
    FileStream* fs = open_file_stream_collecting(text, mode);
    roots.close();
    if (!fs) return NIL;
    attach_file_stream(file, fs);
    return file;
}

Ref bi_openi(Ref args) { return open_file(args, "r"); }
Ref bi_openo(Ref args) { return open_file(args, "w"); }

Ref bi_close(Ref args) {
    Ref file = next_arg_of_type(FILE_NODE, &args);
    check_no_more_args(args);
    if (file_stream(file) == nullptr) fail_at_form("file not open");
    // The last buffer is written now: a failure here is the file's last
    // chance to be reported. The node is closed either way.
    if (close_file_node(file) != 0) fail_with("file write failed", file);
    return NIL;
}

// ---- Input ----------------------------------------------------------------

static Ref char_or_nil(int c) { return c == EOF_CHAR ? NIL : make_fixnum(c); }

Ref bi_read_char(Ref args) {
    Ref stream = input_stream_arg(&args);
    check_no_more_args(args);
    RootFrame roots = open_root_frame();
    roots.keep(stream);
    int c = get_char(stream);
    roots.close();
    return char_or_nil(c);
}

// Tab, newline, vertical tab, form feed, carriage return and space.
static bool is_white_space(int c) { return (c >= 9 && c <= 13) || c == ' '; }

Ref bi_peek_char(Ref args) {
    bool skip = more_args(args) && next_arg(&args) != NIL;
    Ref stream = input_stream_arg(&args);
    check_no_more_args(args);
    RootFrame roots = open_root_frame();
    roots.keep(stream);
    int c = peek_char(stream);
    while (skip && c != EOF_CHAR && is_white_space(c)) {
        get_char(stream);
        c = peek_char(stream);
    }
    roots.close();
    return char_or_nil(c);
}

// READ-LINE: the characters up to the next newline, which is consumed and
// not kept; lines of any length are gathered chunk by chunk.
Ref bi_read_line(Ref args) {
    Ref stream = input_stream_arg(&args);
    check_no_more_args(args);
    RootFrame roots = open_root_frame();
    Ref line;
    roots.keep(stream);
    roots.protect(line);
    TextGatherer gatherer;
    gather_start(&gatherer, &line);
    int c;
    while ((c = get_char(stream)) != EOF_CHAR && c != NEWLINE) gather_char(&gatherer, c);
    Ref result = (c == EOF_CHAR && gather_empty(&gatherer)) ? NIL : gather_finish(&gatherer);
    roots.close();
    return result;
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow IO_BUILTINS[] = {
    {"READ", SUBR, bi_read},
    {"PRINT", SUBR, bi_print},
    {"PRIN1", SUBR, bi_prin1},
    {"PRINC", SUBR, bi_princ},
    {"TERPRI", SUBR, bi_terpri},
    {"FLATSIZE", SUBR, bi_flatsize},
    {"FLATC", SUBR, bi_flatc},
    {"OPENI", SUBR, bi_openi},
    {"OPENO", SUBR, bi_openo},
    {"CLOSE", SUBR, bi_close},
    {"READ-CHAR", SUBR, bi_read_char},
    {"PEEK-CHAR", SUBR, bi_peek_char},
    {"WRITE-CHAR", SUBR, bi_write_char},
    {"READ-LINE", SUBR, bi_read_line},
};
// clang-format on
const int IO_BUILTIN_COUNT = sizeof IO_BUILTINS / sizeof IO_BUILTINS[0];
