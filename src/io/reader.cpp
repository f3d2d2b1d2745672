// The reader: one expression at a time from any stream, driven by the read
// table held in *READTABLE*; tokens become numbers or symbols, and the
// built-in read macros read lists, quote forms, strings, comments and the
// "#" forms.
#include "io/reader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/args.h"
#include "core/builtins.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/hooks.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "io/streams.h"

// Characters of a token that are kept; later ones are read and dropped.
constexpr int TOKEN_LIMIT = 100;
// Size of the read table: one entry per character code.
constexpr int READ_TABLE_SIZE = 256;

// Code 11 is the vertical tab. The test is fixed and does not look at the read table, so changing
// *READTABLE* does not change what skip_space passes over.
static inline bool is_ascii_space(int c) {
    return c == '\t' || c == '\n' || c == 11 || c == '\f' || c == '\r' || c == ' ';
}
// Codes outside a to z, EOF_CHAR among them, come back unchanged, so callers may pass a peeked
// code before testing it.
static inline int upper_case(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

[[noreturn]] static void fail_unexpected_eof(Ref stream) {
    get_char(stream);  // takes away an end of file held in the look-ahead slot
    fail_at_form("unexpected EOF");
}

// For places where input must go on, such as the inside of a string literal: the end of the file
// there is an error, not a result the caller has to test.
static int get_char_no_eof(Ref stream) {
    int c = get_char(stream);
    if (c == EOF_CHAR) fail_unexpected_eof(stream);
    return c;
}

// Answers NIL when *READTABLE* holds no array or the code lies outside it, EOF_CHAR included if
// negative. read_item then reports the character as illegal instead of indexing out of range.
Ref read_table_entry(int c) {
    Ref table = symbol_value(s_readtable);
    if (!is_array(table) || c < 0 || c >= vector_size(table)) return NIL;
    return vector_ref(table, static_cast<unsigned>(c));
}

// A macro character of the s_nmacro kind starts a macro only at the beginning of an item; inside a
// token it is an ordinary character. So with the initial table A#B is one symbol, while A(B ends
// the token at the parenthesis.
static bool continues_token(int c) {
    Ref e = read_table_entry(c);
    return e == s_constituent || (is_cons(e) && car(e) == s_nmacro);
}

// ---- Numbers and tokens ---------------------------------------------------

static inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Adds to *count rather than setting it, so parse_number can run the fraction and the exponent
// through the same counter.
static const char* skip_digits(const char* p, int* count) {
    while (is_digit(*p)) ++p, ++*count;
    return p;
}

// True only when the whole text is a number; otherwise *out is left untouched and read_token makes
// a symbol of it. "+", "." and "1+" are therefore symbols, and "1." is the fixnum 1, since no
// digit follows the point.
bool parse_number(const char* text, ParsedNumber* out) {
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    int integer_digits = 0, fraction_digits = 0;
    const char* digits = p;
    p = skip_digits(p, &integer_digits);
    if (*p == '.') p = skip_digits(p + 1, &fraction_digits);
    // Exponent digits count as fraction digits, which makes 1E5 a flonum although it has no point.
    // Only a capital E is recognised; read_token has already turned letters into capitals.
    if ((integer_digits || fraction_digits) && *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        p = skip_digits(p, &fraction_digits);
    }
    if ((!integer_digits && !fraction_digits) || *p) return false;
    if (fraction_digits) {
        out->is_float = true;
        out->flonum = std::strtod(text[0] == '+' ? text + 1 : text, nullptr);
        return true;
    }
    // Unsigned arithmetic keeps the overflow defined: 4294967297 comes out as 1. The sign is
    // applied afterwards, also unsigned, so -2147483648 is reached without a signed overflow.
    uint32_t value = 0;  // wraps modulo 2^32, as the digits are accumulated
    for (const char* d = digits; is_digit(*d); ++d) value = value * 10 + static_cast<uint32_t>(*d - '0');
    if (text[0] == '-') value = 0 - value;
    out->is_float = false;
    out->fixnum = static_cast<int32_t>(value);
    return true;
}

// The caller has already consumed the first character. The rest is peeked at before it is taken,
// so the character that ends the token stays in the stream for the next item, as the ")" of (A B)
// must.
static Ref read_token(Ref stream, int first) {
    char text[TOKEN_LIMIT + 1];
    int length = 0;
    text[length++] = static_cast<char>(upper_case(first));
    for (;;) {
        int c = peek_char(stream);
        if (c == EOF_CHAR || !continues_token(c)) break;
        get_char(stream);
        // At most TOKEN_LIMIT characters are stored, which leaves the last place of text for the
        // closing zero. Two longer tokens that agree in their first 100 characters thus become the
        // same symbol.
        if (length < TOKEN_LIMIT) text[length++] = static_cast<char>(upper_case(c));
    }
    text[length] = '\0';
    ParsedNumber n;
    if (parse_number(text, &n)) return n.is_float ? make_flonum(n.flonum) : make_fixnum(n.fixnum);
    return enter_symbol(text, false);
}

// ---- Items and expressions ------------------------------------------------

static Ref call_read_macro(Ref stream, int c) {
    // The function and the half-built argument list are registered as roots because the conses
    // made here, and the macro itself, may allocate.
    RootFrame roots = open_root_frame();
    Ref fn, args;
    roots.protect(fn, args);
    roots.keep(stream);
    // A macro's table entry is the pair (kind . function), as set_macro_entry builds it; the
    // function is called with the stream and the character code.
    fn = cdr(read_table_entry(c));
    args = make_cons(make_fixnum(c), NIL);
    args = make_cons(stream, args);
    Ref answer = hooks.apply_function(fn, args);
    roots.close();
    return answer;
}

// Answers -1 at the end of the file, 0 when something was consumed that is no expression, and 1
// with the expression in *value. Only the last case sets *value.
int read_item(Ref stream, Ref* value) {
    int c = get_char(stream);
    if (c == EOF_CHAR) return -1;
    Ref e = read_table_entry(c);
    if (e == s_white_space) return 0;
    if (e == s_constituent) {
        *value = read_token(stream, c);
        return 1;
    }
    if (!is_cons(e)) fail_with("illegal character", make_fixnum(c));
    Ref answer = call_read_macro(stream, c);
    // The macro's cons tells a value from no value: a comment answers NIL and counts as nothing
    // read, while '() read through a macro still arrives as a cons around its value.
    if (!is_cons(answer)) return 0;
    *value = car(answer);
    return 1;
}

// The line of the next character of a file opened by name; 0 for other
// streams.
static int32_t stream_line(Ref stream) {
    FileStream* fs = is_file(stream) ? file_stream(stream) : nullptr;
    return fs ? fs->line : 0;
}

// Items that are no expression (white space, comments) come one call of
// read_item each, so the line before the last call is the expression's.
static bool read_next_expr(Ref stream, Ref* value, bool nested, int32_t* line) {
    // An error inside read_list leaves without reaching its decrement, so a new top-level read
    // starts the count afresh. Nested reads must keep the depth of the lists around them.
    if (!nested) read_depth = 0;
    int r;
    do {
        if (line) *line = stream_line(stream);
    } while ((r = read_item(stream, value)) == 0);
    return r == 1;
}

bool read_expr(Ref stream, Ref* value, bool nested) { return read_next_expr(stream, value, nested, nullptr); }

bool read_file_expr(Ref stream, Ref* value, int32_t* line) {
    return read_next_expr(stream, value, false, line);
}

// Consumes ASCII white space (not the read table's) and answers the next
// code without consuming it.
static int skip_space(Ref stream) {
    // The end of the file is also left unread, for the caller to test or for read_item to meet.
    int c;
    while (is_ascii_space(c = peek_char(stream))) get_char(stream);
    return c;
}

// Reads up to and including the ")"; the "(" is already gone. An empty list answers the builder's
// head, NIL. Each item may itself be a list, which comes back here through read_item and its
// macro, so nesting uses host stack.
static Ref read_list(Ref stream) {
    RootFrame roots = open_root_frame();
    Ref item;
    ListBuilder list;
    roots.protect(item);
    roots.protect_list(list);
    roots.keep(stream);
    ++read_depth;
    // The ")" is tested before each item, so the list's own parenthesis never reaches rm_close. At
    // the end of the file the test fails too, and read_item then answers -1.
    while (skip_space(stream) != ')') {
        int r = read_item(stream, &item);
        if (r == -1) fail_unexpected_eof(stream);
        if (r == 0) continue;
        // A lone "." is no number, so it arrives as the symbol s_dot. In (A . B) the builder holds
        // (A), B is read as one expression and becomes the cdr of the last cell; then only white
        // space may stand before the ")".
        if (item == s_dot) {
            if (list.head == NIL) fail_at_form("invalid dotted pair");
            if (!read_expr(stream, &item, true)) fail_unexpected_eof(stream);
            set_cdr(list.tail, item);
            if (skip_space(stream) != ')') fail_at_form("invalid dotted pair");
            break;
        }
        list.add(item);
    }
    get_char(stream);
    --read_depth;
    roots.close();
    return list.head;
}

// The elements are gathered in a list first because the array's size must be known when it is
// made. The list stays protected across make_array, which allocates, and is then copied cell by
// cell. A "." has no special meaning here.
static Ref read_vector(Ref stream) {
    RootFrame roots = open_root_frame();
    Ref item;
    ListBuilder items;
    roots.protect(item);
    roots.protect_list(items);
    roots.keep(stream);
    int count = 0;
    for (;;) {
        int c = skip_space(stream);
        if (c == ')') break;
        if (c == EOF_CHAR) fail_unexpected_eof(stream);
        int r = read_item(stream, &item);
        if (r == -1) fail_unexpected_eof(stream);
        if (r == 0) continue;
        items.add(item);
        ++count;
    }
    get_char(stream);
    Ref array = make_array(count);
    Ref cell = items.head;
    for (int i = 0; i < count; ++i, cell = cdr(cell)) vector_set(array, static_cast<unsigned>(i), car(cell));
    roots.close();
    return array;
}

// The list (symbol expression) of a quote-like prefix.
static Ref read_wrapped(Ref stream, Ref sym) {
    RootFrame roots = open_root_frame();
    Ref list, item;
    roots.protect(list, item);
    roots.keep(stream);
    // The list is complete, with NIL in the place of the expression, before the nested read
    // starts; the item then only has to be stored, with no allocation after it is read.
    list = make_cons(sym, make_cons(NIL, NIL));
    if (!read_expr(stream, &item, true)) fail_unexpected_eof(stream);
    set_car(cdr(list), item);
    roots.close();
    return list;
}

// Takes digits as long as they last and leaves the next character unread: 1F gives 1 * 16 + 15 =
// 31. More than eight significant digits lose the upper ones, FFFFFFFF becomes -1, and no digit at
// all gives 0.
static Ref read_hex(Ref stream) {
    uint32_t value = 0;
    for (;;) {
        int c = upper_case(peek_char(stream));
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        get_char(stream);
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return make_fixnum(static_cast<int32_t>(value));
}

// The character a backslash stands for inside a string literal.
static int string_escape(Ref stream) {
    int c = get_char_no_eof(stream);
    switch (c) {
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: break;
    }
    if (c >= '0' && c <= '7') {
        // An octal escape takes three characters: \101 is 1 * 64 + 0 * 8 + 1 = 65, the letter A.
        // The mask keeps the result to one byte.
        int second = get_char_no_eof(stream);
        int third = get_char_no_eof(stream);
        return ((c - '0') * 64 + (second - '0') * 8 + (third - '0')) & 0xFF;
    }
    return c;
}

// A string literal of any length (up to what string space holds): the text
// is gathered in chunks, never in a fixed buffer that could overflow.
static Ref read_string(Ref stream) {
    RootFrame roots = open_root_frame();
    Ref text;
    roots.protect(text);
    roots.keep(stream);
    TextGatherer g;
    gather_start(&g, &text);
    for (;;) {
        int c = get_char_no_eof(stream);
        // The quote is tested before the escape is decoded, so an escaped quote, which
        // string_escape consumes, cannot end the literal.
        if (c == '"') break;
        if (c == '\\') c = string_escape(stream);
        gather_char(&g, c & 0xFF);
    }
    Ref result = gather_finish(&g);
    roots.close();
    return result;
}

static Ref read_dispatch(Ref stream) {
    int c = get_char(stream);
    switch (c) {
        case '\'': return read_wrapped(stream, s_function);
        case '(': return read_vector(stream);
        case 'x':
        case 'X': return read_hex(stream);
        // The next character is taken as it is, without the read table, so #\( gives the code of
        // the parenthesis and opens no list.
        case '\\': return make_fixnum(get_char(stream));
        default: fail_with("illegal character after #", make_fixnum(c));
    }
}

// ---- The read macros as built-ins ----------------------------------------

// Fetches a macro's two arguments: the stream and the character code.
static Ref macro_stream(Ref args) {
    Ref stream = next_stream_arg(&args);
    next_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    return stream;
}

// A macro's answer: a CONS holding the value read.
static Ref answer(Ref value) { return make_cons(value, NIL); }

static Ref rm_dispatch(Ref args) { return answer(read_dispatch(macro_stream(args))); }
static Ref rm_quote(Ref args) { return answer(read_wrapped(macro_stream(args), s_quote)); }
static Ref rm_string(Ref args) { return answer(read_string(macro_stream(args))); }
static Ref rm_backquote(Ref args) { return answer(read_wrapped(macro_stream(args), s_backquote)); }

static Ref rm_comma(Ref args) {
    Ref stream = macro_stream(args);
    // The @ is peeked at because it is consumed only when it belongs to the prefix; in ,X the X
    // must remain for read_wrapped.
    if (peek_char(stream) == '@') {
        get_char(stream);
        return answer(read_wrapped(stream, s_comma_at));
    }
    return answer(read_wrapped(stream, s_comma));
}

static Ref rm_list(Ref args) { return answer(read_list(macro_stream(args))); }

// Reached only for a ")" that read_list and read_vector did not take themselves, such as one at
// top level or in (A . ).
static Ref rm_close(Ref args) {
    macro_stream(args);
    fail_at_form("misplaced right paren");
}

// The newline is consumed with the comment. The plain NIL, not a cons, makes read_item answer 0,
// so the reading loops go on to the next item.
static Ref rm_comment(Ref args) {
    Ref stream = macro_stream(args);
    int c;
    do c = get_char(stream);
    while (c != '\n' && c != EOF_CHAR);
    return NIL;
}

static void set_macro_entry(int c, Ref kind, BuiltinFn fn) {
    RootFrame roots = open_root_frame();
    Ref entry;
    roots.protect(entry);
    entry = make_cons(kind, NIL);
    // The entry is protected before make_builtin runs, since that call may allocate; its function
    // goes into the cdr, where call_read_macro looks for it.
    set_cdr(entry, make_builtin(register_entry(fn), SUBR));
    vector_set(symbol_value(s_readtable), static_cast<unsigned>(c), entry);
    roots.close();
}

void init_read_table() {
    // The table must be the value of the symbol before it is filled: set_macro_entry finds it
    // there, and the symbol keeps it reachable while the entries are allocated.
    set_symbol_value(s_readtable, make_array(READ_TABLE_SIZE));
    Ref table = symbol_value(s_readtable);
    for (int c : {'\t', '\n', '\f', '\r', ' '}) vector_set(table, static_cast<unsigned>(c), s_white_space);
    for (const char* p = "!$%&*+-./0123456789:<=>?@[]^_{}~"; *p; ++p)
        vector_set(table, static_cast<unsigned char>(*p), s_constituent);
    for (const char* p = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"; *p; ++p)
        vector_set(table, static_cast<unsigned char>(*p), s_constituent);
    // "#" is the only macro character that may also stand inside a token; the others end the token
    // before them.
    set_macro_entry('#', s_nmacro, rm_dispatch);
    set_macro_entry('\'', s_tmacro, rm_quote);
    set_macro_entry('"', s_tmacro, rm_string);
    set_macro_entry('`', s_tmacro, rm_backquote);
    set_macro_entry(',', s_tmacro, rm_comma);
    set_macro_entry('(', s_tmacro, rm_list);
    set_macro_entry(')', s_tmacro, rm_close);
    set_macro_entry(';', s_tmacro, rm_comment);
}
