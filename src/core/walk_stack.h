// The walk stack: where the deep walks over structures (the printer, EQUAL,
// SUBST and SUBLIS) keep the places they must come back to, so that the
// depth of a structure costs no host stack. Each walk stacks records of its
// own type from the top it found, and gives them back when it ends; every
// Context saves the top and exits restore it, as they do the EvalStack's.
// Nodes the records name are reachable from the walk's protected roots, so
// the collector need not see them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/check.h"

// Room for the deepest walk of each kind (10,000 levels of a few words)
// several times over: a walk may start while another waits under it (a
// break loop opened by a break key in the middle of printing). The
// small-limits build has room for one deepest walk only (10,001 levels of
// at most 24 bytes), so that records a walk fails to give back soon leave
// too little room.
constexpr size_t WALK_STACK_BYTES = small_limits ? size_t{256} << 10 : size_t{1} << 20;
extern unsigned char walk_stack[WALK_STACK_BYTES];
extern size_t walk_top;  // bytes in use

// The records of one walk, stacked above whatever was in use when it began.
// Trivially destructible, so exits may cross it: finish() gives the records
// back on a normal end, and an exit restores the top of its Context.
template <typename Frame>
struct WalkFrames {
    static_assert(sizeof(Frame) % alignof(Frame) == 0 && alignof(Frame) <= 8);
    size_t base;  // the top this walk found, given back by finish()
    int depth;    // records stacked by this walk

    void start() {
        base = walk_top;
        walk_top = (walk_top + alignof(Frame) - 1) & ~(alignof(Frame) - 1);
        depth = 0;
    }
    // A new record on top, or null when the stack is full.
    Frame* push() {
        if (walk_top + sizeof(Frame) > WALK_STACK_BYTES) return nullptr;
        Frame* f = reinterpret_cast<Frame*>(walk_stack + walk_top);
        walk_top += sizeof(Frame);
        ++depth;
        return f;
    }
    Frame* top() { return reinterpret_cast<Frame*>(walk_stack + walk_top) - 1; }
    void pop() {
        walk_top -= sizeof(Frame);
        --depth;
    }
    bool empty() const { return depth == 0; }
    void finish() { walk_top = base; }
};
