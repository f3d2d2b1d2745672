// Context frames: the one mechanism behind every non-local exit (GO, RETURN,
// THROW, error unwinding, TOP-LEVEL, CLEAN-UP, CONTINUE). A frame lives in
// its owner's locals, armed by RUN_IN_CONTEXT, the one way frames are run;
// an exit finds the innermost frame that accepts it, restores the state the
// frame recorded and resumes the owner there.
//
// Frames resume through _setjmp/_longjmp, so every function that an exit can
// cross must hold no local with a non-trivial destructor, and a local that
// the owner changes after arming and reads after resumption must be volatile
// or re-read from protected storage.
#pragma once

#include <csetjmp>

#include "core/check.h"
#include "core/node.h"

enum : int {
    CTX_GO = 1,
    CTX_RETURN = 2,
    CTX_THROW = 4,
    CTX_ERROR = 8,
    CTX_CLEANUP = 16,
    CTX_CONTINUE = 32,
    CTX_TOPLEVEL = 64,
};

struct Context {
    int flags;
    Ref expr;
    jmp_buf resume;
    Context* previous;
    Ref** saved_top;
    Ref saved_environment;
    int32_t saved_trace_depth;
    size_t saved_walk_top;
};

extern Context* innermost_context;
extern Ref jump_value;
extern int jump_code;

// Runs `body` under a fresh frame that accepts the exits in `flags`, with
// `expr` the frame's datum (the tag body for GO, the tag for THROW, the
// print flag for an error). An exit to the frame abandons what it was doing
// and evaluates `on_resume`, with jump_code and jump_value set, while the
// frame is still armed: an exit during `on_resume` resumes the frame again
// and evaluates `on_resume` anew. The frame is popped once `body` or
// `on_resume` completes. Both are expressions, so neither can return or
// break past the pop.
//
// A macro, since the resume point must be in the owner's own activation; the
// owner's locals that `body` changes are what the rule above is about. The
// usual shape, a result that `body` and `on_resume` each assign, is safe.
#define RUN_IN_CONTEXT(flags, expr, body, on_resume) \
    do {                                             \
        Context frame_;                              \
        push_context(&frame_, flags, expr);          \
        if (_setjmp(frame_.resume) == 0)             \
            body;                                    \
        else                                         \
            on_resume;                               \
        pop_context(&frame_);                        \
    } while (0)

void push_context(Context* ctx, int flags, Ref expr);
// A frame is popped only while it is the innermost: one left armed by a
// callee would be resumed into a finished activation. The checked builds
// also stop there when the activation has not left the EvalStack, the
// Environment, the trace depth and the walk stack as the frame found them.
void check_context_balance(const Context* ctx);
inline void pop_context(Context* ctx) {
    QUIRN_ASSERT(innermost_context == ctx);
    if constexpr (checks_enabled) check_context_balance(ctx);
    innermost_context = ctx->previous;
}
[[noreturn]] void jump_to_context(Context* ctx, int code, Ref value);

// The cell of a tag body that holds `label` (found by identity), or NIL.
Ref find_tag(Ref body, Ref label);
[[noreturn]] void exit_go(Ref label);
[[noreturn]] void exit_return(Ref value);
[[noreturn]] void exit_throw(Ref tag, Ref value);
[[noreturn]] void signal_error(const char* message, Ref arg);
[[noreturn]] void exit_toplevel();
[[noreturn]] void exit_cleanup();
[[noreturn]] void exit_continue();
