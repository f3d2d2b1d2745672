// The tail of the form that a tag body or CATCH is evaluating: the place
// where a GO, RETURN or THROW that the body's owner takes may return
// instead of jumping (eval/control.cpp tells how). The owners arm it before
// each form of their bodies and put it back as they found it when they
// are done, IF, COND and PROGN pass it down to the form they end with, and
// a closure that a form at the tail calls arms it again for the last form
// of its body (eval/eval.cpp).
#pragma once

#include "core/context.h"
#include "core/errors.h"
#include "core/system_symbols.h"

// The form that ends the owner's form is the one evaluated at tail_depth
// while tail_context, the owner's Context, is the innermost (defined in
// eval/control.cpp). Only compared, never followed: a stale tail_context
// differs from the innermost Context, or is an owner that has set it anew,
// or by chance the address of a Context that takes no exit left pending
// (an ERRSET's where an ended tag body's frame was): an exit is left
// pending only for a Context that takes its kind.
extern Context* tail_context;
extern int32_t tail_depth;
// A tail_depth no form is evaluated at.
constexpr int32_t NO_TAIL = -2;

// Makes the next form evaluated one level down the tail of owner, the
// innermost Context; no form is at the tail while *EVALHOOK* is set (a
// hook function may do more after it evaluates the form).
inline void arm_tail(Context* owner) {
    tail_context = owner;
    tail_depth = symbol_value(s_evalhook) == NIL ? trace_depth + 1 : NO_TAIL;
}

// Whether the form recorded at depth is at the tail.
inline bool is_at_tail(int32_t depth) { return depth == tail_depth && innermost_context == tail_context; }

// The tail as an owner found it, put back when the owner is done: so the
// forms around it are at the tail again as they were before, and a call
// whose arguments hold a CATCH or a loop is still at the tail after them.
struct SavedTail {
    Context* context;
    int32_t depth;
};
inline SavedTail current_tail() { return {tail_context, tail_depth}; }
inline void restore_tail(SavedTail saved) {
    tail_context = saved.context;
    tail_depth = saved.depth;
}
