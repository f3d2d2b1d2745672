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
// A character queue printed into itself prints what it held when the print
// began (QueueView). The printer never raises an error of its own, since it
// also prints the arguments of error messages.
#include "io/printer.h"

#include <cstdio>

#include "core/store.h"
#include "core/system_symbols.h"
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

// A print into a character queue appends a cell per character behind the
// queue's last cell, and the walk must not meet those cells: a queue printed
// into itself, or into a list that holds it, would grow as fast as it is
// printed. So while the print runs, the three fields the appending changes
// read as they were when it began: the queue's car (set when the queue was
// empty) and cdr, and the cdr of its last cell. The walk then prints the
// queue as it was. The values are protected for the print: a break loop
// entered on the way may read the queue, and the cells cut off behind a
// last cell that does not end the list are held by nothing else.
struct QueueView {
    Ref queue;       // the stream when it is a queue, else NIL
    Ref head;        // its car when the print began
    Ref last;        // its cdr then: the last cell, or NIL
    Ref after_last;  // that cell's cdr then (NIL in a well-formed queue)
};

static QueueView view_of(Ref stream) {
    if (!is_cons(stream)) return QueueView{NIL, NIL, NIL, NIL};
    Ref last = cdr(stream);
    return QueueView{stream, car(stream), last, is_cons(last) ? cdr(last) : NIL};
}

// car and cdr of a list cell as the print sees them.
static inline Ref printed_car(const QueueView& v, Ref cell) { return cell == v.queue ? v.head : car(cell); }
static inline Ref printed_cdr(const QueueView& v, Ref cell) {
    if (cell == v.queue) return v.last;
    return cell == v.last ? v.after_last : cdr(cell);
}

// An open list or array: what is left to print of it. The innermost one
// lives in the walk's locals, the ones around it wait on the walk stack.
struct PrintFrame {
    Ref container;  // list: the cell whose car was printed last; array: the array
    Ref lap_start;  // list: Brent's cycle detection along the cdrs
    int32_t lap_length;
    int32_t steps;  // array: the next element's index
    bool is_array;
    bool car_printed;   // list: the car of `container` is out
    bool tail_printed;  // list: the atom after " . " is out, only ")" is left
};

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

// The next element of an open list or array into *element, after writing
// the separator before it; false, with its ")" written, when it is done.
static inline bool next_element(Ref stream, const QueueView& view, PrintFrame* f, Ref* element) {
    if (f->is_array) {
        if (f->steps < vector_size(f->container) && elements_left >= 0) {
            if (f->steps > 0) put_char(stream, ' ');
            *element = vector_ref(f->container, static_cast<unsigned>(f->steps++));
            return true;
        }
    } else if (!f->car_printed) {
        f->car_printed = true;
        *element = printed_car(view, f->container);
        return true;
    } else if (!f->tail_printed) {
        Ref rest = printed_cdr(view, f->container);
        if (rest != NIL && elements_left >= 0) {
            if (!is_cons(rest)) {
                put_chars(stream, " . ");
                f->tail_printed = true;
                *element = rest;
                return true;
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
                *element = printed_car(view, rest);
                return true;
            }
            put_chars(stream, " ...");
        }
    }
    put_char(stream, ')');
    return false;
}

// Puts an open list or array on the walk stack while one inside it is
// printed; false when the stack is full.
static inline bool suspend(WalkFrames<PrintFrame>* waiting, PrintFrame f) {
    PrintFrame* slot = waiting->push();
    if (!slot) return false;
    *slot = f;
    return true;
}

// Prints each element where it stands: an atom at once, a list or array by
// opening it, whose elements then follow. `depth` counts the open ones.
static void print_walk(Ref stream, Ref value, bool escape) {
    RootFrame roots = open_root_frame();
    QueueView view = view_of(stream);
    if (view.queue != NIL) roots.keep(view.head, view.last, view.after_last);
    WalkFrames<PrintFrame> waiting;
    waiting.start();
    PrintFrame open{};  // the innermost open list or array, when depth > 0
    int depth = 0;
    Ref element = value;
    for (;;) {
        if (--elements_left < 0) {
            if (elements_left == -1) put_chars(stream, "...");
        } else if (element == NIL) {
            put_chars(stream, "NIL");
        } else if (depth > PRINT_DEPTH_LIMIT) {
            put_chars(stream, "...");
        } else if (!is_cons(element) && !is_array(element)) {
            print_atom(stream, element, escape);
        } else if (depth > 0 && !suspend(&waiting, open)) {
            put_chars(stream, "...");  // the walk stack is full: as deep as it goes
        } else {
            open = PrintFrame{element, element, 1, 0, is_array(element), false, false};
            put_chars(stream, open.is_array ? "#(" : "(");
            ++depth;
        }
        while (depth > 0 && !next_element(stream, view, &open, &element)) {
            if (--depth > 0) {
                open = *waiting.top();
                waiting.pop();
            }
        }
        if (depth == 0) break;
    }
    waiting.finish();
    roots.close();
}

// A print started while another is in progress (a break loop opened by a
// break key in the middle of printing) has a budget of its own.
void print_expr(Ref stream, Ref value, bool escape) {
    long outer_budget = elements_left;
    elements_left = PRINT_ELEMENT_LIMIT;
    print_walk(stream, value, escape);
    elements_left = outer_budget;
}

void print_value(Ref value) {
    RootFrame roots = open_root_frame();
    roots.keep(value);
    Ref stream = symbol_value(s_standard_output);
    roots.keep(stream);
    print_expr(stream, value, true);
    put_newline(stream);
    roots.close();
}
