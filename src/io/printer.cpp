// The printer: writes the external form of any value on a stream, with
// escapes (the form PRIN1 and PRINT use) or without (PRINC).
//
// The walk keeps one record per open list or array on the walk stack, so
// neither long lists nor deep nesting cost host stack. Three guards keep any structure printable in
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
#include "core/walk_stack.h"
#include "io/streams.h"

// Deepest nesting of cars and array elements printed; deeper parts print as
// "...". A walk stack too full for one more record (prints waiting under
// this one) cuts the nesting the same way.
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

// An open list or array: what is left to print of it.
struct PrintFrame {
    Ref container;      // list: the cell whose car was printed last; array: the array
    Ref lap_start;      // list: Brent's cycle detection along the cdrs
    int32_t lap_length;
    int32_t steps;      // array: the next element's index
    bool is_array;
    bool car_printed;   // list: the car of `container` is out
    bool tail_printed;  // list: the atom after " . " is out, only ")" is left
};
using PrintFrames = WalkFrames<PrintFrame>;

static void print_atom(Ref stream, Ref value, bool escape) {
    char text[40];
    switch (node_type(value)) {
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
        case SUBR: print_opaque(stream, "Subr", value); break;
        case FSUBR: print_opaque(stream, "FSubr", value); break;
        case OBJECT: print_opaque(stream, "Object", value); break;
        case FILE_NODE: print_opaque(stream, "File", value); break;
        case FREE: print_opaque(stream, "Free", value); break;
        default: print_opaque(stream, "Foo", value); break;
    }
}

// Prints a value as an element at the walk's current depth: an atom at
// once, a list or array by opening it (next_element then gives its
// elements).
static void print_element(Ref stream, Ref value, bool escape, PrintFrames* open) {
    if (--elements_left < 0) {
        if (elements_left == -1) put_chars(stream, "...");
        return;
    }
    if (value == NIL) {
        put_chars(stream, "NIL");
        return;
    }
    bool container = is_cons(value) || is_array(value);
    if (container && open->depth <= PRINT_DEPTH_LIMIT) {
        if (PrintFrame* f = open->push()) {
            *f = PrintFrame{value, value, 1, 0, is_array(value), false, false};
            put_chars(stream, f->is_array ? "#(" : "(");
            return;
        }
    }
    if (container || open->depth > PRINT_DEPTH_LIMIT) {
        put_chars(stream, "...");
        return;
    }
    print_atom(stream, value, escape);
}

// The next element of an open list or array, after writing the separator
// before it; or, with *closed set, nothing more: its ")" is written.
static Ref next_element(Ref stream, PrintFrame* f, bool* closed) {
    *closed = false;
    if (!f->is_array && !f->car_printed) {
        f->car_printed = true;
        return car(f->container);
    }
    if (f->is_array) {
        if (f->steps < vector_size(f->container) && elements_left >= 0) {
            if (f->steps > 0) put_char(stream, ' ');
            return vector_ref(f->container, static_cast<unsigned>(f->steps++));
        }
    } else if (!f->tail_printed) {
        Ref rest = cdr(f->container);
        if (rest != NIL && elements_left >= 0) {
            if (!is_cons(rest)) {
                put_chars(stream, " . ");
                f->tail_printed = true;
                return rest;
            }
            if (rest != f->lap_start) {
                // lap_start jumps ahead at doubling distances, so a circle
                // is met within twice its length.
                if (++f->steps == f->lap_length) {
                    f->lap_start = rest;
                    f->lap_length *= 2;
                    f->steps = 0;
                }
                put_char(stream, ' ');
                f->container = rest;
                return car(rest);
            }
            put_chars(stream, " ...");
        }
    }
    put_char(stream, ')');
    *closed = true;
    return NIL;
}

static void print_walk(Ref stream, Ref value, bool escape) {
    PrintFrames open;
    open.start();
    print_element(stream, value, escape, &open);
    while (!open.empty()) {
        bool closed;
        Ref element = next_element(stream, open.top(), &closed);
        if (closed)
            open.pop();
        else
            print_element(stream, element, escape, &open);
    }
    open.finish();
}

// A print started while another is in progress (a break loop opened by a
// break key in the middle of printing) has a budget of its own.
void print_expr(Ref stream, Ref value, bool escape) {
    long outer_budget = elements_left;
    elements_left = PRINT_ELEMENT_LIMIT;
    print_walk(stream, value, escape);
    elements_left = outer_budget;
}
