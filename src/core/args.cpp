// Argument conventions of the built-ins that need no evaluator, and the
// three equality tests.
#include "core/args.h"

#include "core/errors.h"
#include "core/poll.h"
#include "core/store.h"
#include "core/system_symbols.h"
#include "core/walk_stack.h"

// Deepest nesting of cars that EQUAL compares before it gives up with an
// error (a structure nested in its cars without end would never finish).
constexpr int EQUAL_DEPTH_LIMIT = 10000;

void fail_too_few_arguments() { fail_at_form("too few arguments"); }
void fail_bad_argument_type(Ref value) { fail_with("bad argument type", value); }
void fail_too_many_arguments(Ref rest) { fail_with("too many arguments", rest); }
void fail_circular_list() { fail_at_form("circular list"); }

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

bool is_eq(Ref a, Ref b) { return a == b; }

bool is_eql_slow(Ref a, Ref b) {
    if (a == NIL || b == NIL || node_type(a) != node_type(b)) return false;
    switch (node_type(a)) {
        case FLONUM: return flonum_value(a) == flonum_value(b);
        case STRING: return std::strcmp(string_text(a), string_text(b)) == 0;
        default: return false;
    }
}

// One level of an EQUAL walk: the pair of cells (or atoms) compared now,
// and Brent's cycle detection on the pair. The innermost level lives in the
// walk's locals, the ones it came from wait on the walk stack.
struct EqualFrame {
    Ref a, b;
    Ref lap_a, lap_b;
    int32_t lap_length, steps;
};

// Both lists of a level move on to their cdrs. When the walks come back to
// the same pair of cells, both lists run in circles that compare equal for
// ever: that is reported, since nothing else could stop it.
static inline void advance_level(EqualFrame* f) {
    f->a = cdr(f->a);
    f->b = cdr(f->b);
    if (f->a == f->lap_a && f->b == f->lap_b) fail_circular_list();
    if (++f->steps == f->lap_length) {
        f->lap_a = f->a;
        f->lap_b = f->b;
        f->lap_length *= 2;
        f->steps = 0;
    }
}

// Whether EQL alone decides a pair: it is one value twice, or not two
// CONSes. Two different CONSes are never EQL; only they are walked.
static inline bool is_settled_pair(Ref x, Ref y) { return x == y || !is_cons(x) || !is_cons(y); }

// Compares cars one level deeper and cdrs by moving along within a level,
// so neither depth nor length costs host stack. Structures that share
// their parts can take exponential time to walk, so every new level polls
// the break keys.
bool is_equal(Ref a, Ref b) {
    WalkFrames<EqualFrame> waiting;
    waiting.start();
    poll_keyboard();
    EqualFrame level{a, b, a, b, 1, 0};
    for (;;) {
        if (is_settled_pair(level.a, level.b)) {
            if (!is_eql(level.a, level.b)) {
                waiting.finish();
                return false;
            }
            if (waiting.empty()) break;
            level = *waiting.top();
            waiting.pop();
            advance_level(&level);
            continue;
        }
        // The cars are compared one level deeper; atoms and shared parts
        // need no record of their own.
        if (waiting.depth >= EQUAL_DEPTH_LIMIT) fail_at_form("nesting too deep");
        Ref car_a = car(level.a), car_b = car(level.b);
        if (is_settled_pair(car_a, car_b)) {
            if (!is_eql(car_a, car_b)) {
                waiting.finish();
                return false;
            }
            advance_level(&level);
            continue;
        }
        EqualFrame* slot = waiting.push();
        if (!slot) fail_at_form("nesting too deep");
        *slot = level;
        poll_keyboard();
        level = EqualFrame{car_a, car_b, car_a, car_b, 1, 0};
    }
    waiting.finish();
    return true;
}
