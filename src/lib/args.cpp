// Argument conventions of the built-ins and the three equality tests.
#include "lib/args.h"

#include "core/errors.h"
#include "core/store.h"
#include "core/system_symbols.h"
#include "eval/eval.h"

// Deepest nesting of cars that EQUAL compares before it gives up with an
// error instead of exhausting the host stack.
constexpr int EQUAL_DEPTH_LIMIT = 10000;

void fail_too_few_arguments() { fail_at_form("too few arguments"); }
void fail_bad_argument_type(Ref value) { fail_with("bad argument type", value); }
void fail_too_many_arguments(Ref rest) { fail_with("too many arguments", rest); }
void fail_circular_list() { fail_at_form("circular list"); }

Ref next_evaluated_arg(Ref* args) { return evaluate(next_arg(args)); }

Ref next_evaluated_arg_of_type(uint8_t type, Ref* args) {
    Ref value = next_evaluated_arg(args);
    if (!has_type(value, type)) fail_bad_argument_type(value);
    return value;
}

Ref next_stream_arg(Ref* args) {
    Ref value = next_arg(args);
    if (value == NIL || is_cons(value)) return value;
    if (is_file(value)) {
        if (!file_stream(value)) fail_at_form("file not open");
        return value;
    }
    fail_with("bad argument type", value);
}

const char* name_text(Ref name) {
    if (is_symbol(name)) return string_text(symbol_pname(name));
    if (is_string(name)) return string_text(name);
    fail_with("bad argument type", name);
}

void get_test_arg(Ref* args, Ref* test_fn, bool* sense) {
    if (!is_cons(*args)) {
        *test_fn = symbol_value(s_eql);
        *sense = true;
        return;
    }
    Ref keyword = car(*args);
    if (keyword == s_test)
        *sense = true;
    else if (keyword == s_test_not)
        *sense = false;
    else
        fail_at_form("expecting :test or :test-not");
    *args = cdr(*args);
    if (!is_cons(*args)) fail_at_form("no value for keyword argument");
    Ref fn = car(*args);
    *test_fn = is_symbol(fn) ? evaluate(fn) : fn;
    *args = cdr(*args);
}

bool is_eq(Ref a, Ref b) { return a == b; }

bool is_eql_slow(Ref a, Ref b) {
    if (a == NIL || b == NIL || node_type(a) != node_type(b)) return false;
    switch (node_type(a)) {
        case FLONUM: return flonum_value(a) == flonum_value(b);
        case STRING: return std::strcmp(string_text(a), string_text(b)) == 0;
        default: return false;
    }
}

// Compares cars by recursion and cdrs by iteration, so long lists cost no
// depth. When the two walks come back to the same pair of cells (Brent's
// method on the pair), both lists run in circles that compare equal for
// ever: that is reported, since nothing else could stop it. Structures that
// share their parts can take exponential time to walk, so every descent
// polls the break keys.
static bool equal_at_depth(Ref a, Ref b, int depth) {
    if (depth > EQUAL_DEPTH_LIMIT) fail_at_form("nesting too deep");
    poll_keyboard();
    Ref lap_a = a, lap_b = b;
    long lap_length = 1, steps = 0;
    for (;;) {
        if (is_eql(a, b)) return true;
        if (!is_cons(a) || !is_cons(b)) return false;
        if (!equal_at_depth(car(a), car(b), depth + 1)) return false;
        a = cdr(a);
        b = cdr(b);
        if (a == lap_a && b == lap_b) fail_circular_list();
        if (++steps == lap_length) {
            lap_a = a;
            lap_b = b;
            lap_length *= 2;
            steps = 0;
        }
    }
}

bool is_equal(Ref a, Ref b) { return equal_at_depth(a, b, 0); }
