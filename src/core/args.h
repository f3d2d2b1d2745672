// The argument conventions of every built-in that need no evaluator:
// fetching required and optional arguments (type-checked or not), refusing
// surplus ones, and the three equality tests. Fetching an argument form and
// evaluating it is the evaluator's (eval/eval.h).
#pragma once

#include "core/node.h"
#include "core/store.h"

// The failures of the fetches below, kept out of line.
[[noreturn]] void fail_circular_list();
[[noreturn]] void fail_too_few_arguments();
[[noreturn]] void fail_bad_argument_type(Ref value);
[[noreturn]] void fail_too_many_arguments(Ref rest);

// CONS stands for "a list": NIL or a CONS. Every other type must match
// exactly, and NIL never does.
inline bool has_type(Ref value, uint8_t type) {
    return type == CONS ? is_list(value) : node_type(value) == type;
}

// The fetches every built-in makes; inline, since they run on every call.
inline Ref next_arg(Ref* args) {
    Ref list = *args;
    if (!is_cons(list)) fail_too_few_arguments();
    *args = cdr(list);
    return car(list);
}
inline Ref next_arg_of_type(uint8_t type, Ref* args) {
    Ref value = next_arg(args);
    if (!has_type(value, type)) fail_bad_argument_type(value);
    return value;
}
inline void check_no_more_args(Ref args) {
    if (args != NIL) fail_too_many_arguments(args);
}
Ref next_stream_arg(Ref* args);
// The text a name argument stands for: a symbol's print name or a string's
// text; anything else, NIL included, is "bad argument type".
const char* name_text(Ref name);
inline bool more_args(Ref args) { return args != NIL; }

bool is_eq(Ref a, Ref b);
// EQL of two values that are not identical FIXNUMs: FLONUMs and STRINGs.
bool is_eql_slow(Ref a, Ref b);
inline bool is_eql(Ref a, Ref b) {
    if (a == b) return true;
    if (node_type(a) == FIXNUM && node_type(b) == FIXNUM) return fixnum_value(a) == fixnum_value(b);
    return is_eql_slow(a, b);
}
bool is_equal(Ref a, Ref b);

// Brent's cycle detection along a walk ("circular list"): each node visited
// (the CONSes of a list, the classes of a superclass chain) is compared with
// one remembered node, which moves ahead after 1, 2, 4, 8 ... steps. A walk
// that comes back to a node it has passed is caught within a few laps of the
// cycle; a finite walk costs one comparison and one count per node and is
// never refused.
struct CycleGuard {
    Ref mark = NIL;
    uint32_t span = 1;
    uint32_t steps = 0;

    void step(Ref cell) {
        if (cell == mark) fail_circular_list();
        if (++steps == span) {
            mark = cell;
            span <<= 1;
            steps = 0;
        }
    }
};

// A list that ends has at most as many CONSes as the store has nodes, each
// cell being a different node. A walk that has no effect until it answers,
// or one on a hot path, counts its steps against that bound instead of
// keeping a CycleGuard: it reports a circular list later than the guard
// would, once it has taken more steps than the store had nodes when it
// began, but a step costs one count.
struct StepBound {
    int32_t left = store.total_nodes;

    void step() {
        if (--left < 0) fail_circular_list();
    }
    int32_t steps_taken() const { return store.total_nodes - left; }
};
