// The printer: writes the external form of any value on a stream, with
// escapes (the form PRIN1 and PRINT use) or without (PRINC).
//
// Lists are walked along their cdrs, so long lists cost no depth; cars and
// array elements recurse. Three guards keep any structure printable in
// bounded time: nesting deeper than PRINT_DEPTH_LIMIT prints "..." in place
// of the deeper part; a list whose cdrs run in a circle ends in " ..." once
// the circle is detected; and one print writes at most PRINT_ELEMENT_LIMIT
// elements, then "..." and the closing parentheses (a structure that shares
// or loops through its cars can be exponentially larger than its nodes).
// The printer never raises an error of its own, since it also prints the
// arguments of error messages.
#include "io/printer.h"

#include <cstdio>

#include "core/store.h"
#include "io/streams.h"

// Deepest nesting of cars and array elements printed; deeper parts print as
// "...". Far below what the host stack holds.
constexpr int PRINT_DEPTH_LIMIT = 10000;
// Most elements (atoms and list cells) one print writes.
constexpr long PRINT_ELEMENT_LIMIT = 10'000'000;

// Elements the print in progress may still write; below 0 once exhausted.
static long elements_left;

void put_newline(Ref stream) { put_char(stream, '\n'); }

void put_chars(Ref stream, const char* text) {
    for (const char* p = text; *p; ++p) put_char(stream, static_cast<int8_t>(*p));
}

void print_opaque(Ref stream, const char* label, Ref value) {
    char text[48];
    std::snprintf(text, sizeof text, "#<%s: #%lx>", label, static_cast<unsigned long>(value));
    put_chars(stream, text);
}

void put_escaped_string(Ref stream, const char* text) {
    put_char(stream, '"');
    for (const char* p = text; *p; ++p) {
        int c = static_cast<int8_t>(*p);
        if (c >= 32 && c <= 127 && c != '\\') {
            put_char(stream, c);
            continue;
        }
        put_char(stream, '\\');
        switch (c) {
            case '\t': put_char(stream, 't'); break;
            case '\n': put_char(stream, 'n'); break;
            case '\r': put_char(stream, 'r'); break;
            case 27: put_char(stream, 'e'); break;
            case '\\': put_char(stream, '\\'); break;
            default: {
                char octal[8];
                std::snprintf(octal, sizeof octal, "%03o", static_cast<unsigned>(c & 0xFF));
                put_chars(stream, octal);
            }
        }
    }
    put_char(stream, '"');
}

static void print_at_depth(Ref stream, Ref value, bool escape, int depth);

static void print_list(Ref stream, Ref list, bool escape, int depth) {
    put_char(stream, '(');
    // Brent's cycle detection along the cdrs: `lap_start` jumps ahead at
    // doubling distances, so a circle is met within twice its length.
    Ref lap_start = list;
    long lap_length = 1, steps = 0;
    Ref cell = list;
    for (;;) {
        print_at_depth(stream, car(cell), escape, depth + 1);
        Ref rest = cdr(cell);
        if (rest == NIL || elements_left < 0) break;
        if (!is_cons(rest)) {
            put_chars(stream, " . ");
            print_at_depth(stream, rest, escape, depth + 1);
            break;
        }
        if (rest == lap_start) {
            put_chars(stream, " ...");
            break;
        }
        if (++steps == lap_length) {
            lap_start = rest;
            lap_length *= 2;
            steps = 0;
        }
        put_char(stream, ' ');
        cell = rest;
    }
    put_char(stream, ')');
}

static void print_array(Ref stream, Ref array, bool escape, int depth) {
    put_chars(stream, "#(");
    for (int i = 0; i < vector_size(array) && elements_left >= 0; ++i) {
        if (i > 0) put_char(stream, ' ');
        print_at_depth(stream, vector_ref(array, static_cast<unsigned>(i)), escape, depth + 1);
    }
    put_char(stream, ')');
}

static void print_at_depth(Ref stream, Ref value, bool escape, int depth) {
    if (--elements_left < 0) {
        if (elements_left == -1) put_chars(stream, "...");
        return;
    }
    if (value == NIL) {
        put_chars(stream, "NIL");
        return;
    }
    if (depth > PRINT_DEPTH_LIMIT) {
        put_chars(stream, "...");
        return;
    }
    char text[40];
    switch (node_type(value)) {
        case CONS: print_list(stream, value, escape, depth); break;
        case SYMBOL: put_chars(stream, string_text(symbol_pname(value))); break;
        case FIXNUM:
            std::snprintf(text, sizeof text, "%ld", static_cast<long>(fixnum_value(value)));
            put_chars(stream, text);
            break;
        case FLONUM:
            std::snprintf(text, sizeof text, "%g", flonum_value(value));
            put_chars(stream, text);
            break;
        case STRING:
            if (escape)
                put_escaped_string(stream, string_text(value));
            else
                put_chars(stream, string_text(value));
            break;
        case ARRAY: print_array(stream, value, escape, depth); break;
        case SUBR: print_opaque(stream, "Subr", value); break;
        case FSUBR: print_opaque(stream, "FSubr", value); break;
        case OBJECT: print_opaque(stream, "Object", value); break;
        case FILE_NODE: print_opaque(stream, "File", value); break;
        case FREE: print_opaque(stream, "Free", value); break;
        default: print_opaque(stream, "Foo", value); break;
    }
}

// A print started while another is in progress (a break loop opened by a
// break key in the middle of printing) has a budget of its own.
void print_expr(Ref stream, Ref value, bool escape) {
    long outer_budget = elements_left;
    elements_left = PRINT_ELEMENT_LIMIT;
    print_at_depth(stream, value, escape, 0);
    elements_left = outer_budget;
}
