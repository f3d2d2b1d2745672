// The context stack: pushing and popping frames, and the exits that search
// it from the innermost frame outward and resume the first that accepts them.
#include "core/context.h"

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "core/args.h"
#include "core/errors.h"
#include "core/hooks.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/walk_stack.h"

Context* innermost_context;  // null when no frame is active
Ref jump_value;              // the value handed to the latest exit's receiver
int jump_code;               // which exit that was: CTX_GO, CTX_RETURN, ...

void push_context(Context* ctx, int flags, Ref expr) {
    ctx->flags = flags;
    ctx->expr = expr;
    ctx->previous = innermost_context;
    ctx->saved_top = evstack_top;
    ctx->saved_environment = environment;
    ctx->saved_trace_depth = trace_depth;
    ctx->saved_walk_top = walk_top;
    innermost_context = ctx;
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer clears the shadow of the frames a longjmp abandons only
// while the stack in use is below 64 MB; deeper (a recursion under a large
// EvalStack) it warns once and leaves their red zones poisoned, and the
// frames that later reuse that stack are reported as faults. The jump
// clears the abandoned frames itself: from this frame up to the receiving
// frame's Context (unless that Context lives on the sanitizer's separate
// stack of frames kept for use-after-return checks).
static void clear_abandoned_frames(const Context* ctx) {
    void* frame = __builtin_frame_address(0);
    void* target = const_cast<Context*>(ctx);
    if (__asan_addr_is_in_fake_stack(__asan_get_current_fake_stack(), target, nullptr, nullptr)) return;
    uintptr_t low = reinterpret_cast<uintptr_t>(frame);
    uintptr_t high = reinterpret_cast<uintptr_t>(target);
    if (high > low) ASAN_UNPOISON_MEMORY_REGION(frame, high - low);
}
#else
static inline void clear_abandoned_frames(const Context*) {}
#endif

void jump_to_context(Context* ctx, int code, Ref value) {
    QUIRN_ASSERT(ctx->saved_top >= evstack_top);
    jump_code = code;
    jump_value = value;
    innermost_context = ctx;
    evstack_top = ctx->saved_top;
    evstack_close_reserve();
    end_error_report();
    environment = ctx->saved_environment;
    trace_depth = ctx->saved_trace_depth;
    walk_top = ctx->saved_walk_top;
    clear_abandoned_frames(ctx);
    _longjmp(ctx->resume, 1);  // any value but 0: the exit is in jump_code
}

void check_context_balance(const Context* ctx) {
    QUIRN_ASSERT(evstack_top == ctx->saved_top);
    QUIRN_ASSERT(environment == ctx->saved_environment);
    QUIRN_ASSERT(trace_depth == ctx->saved_trace_depth);
    QUIRN_ASSERT(walk_top == ctx->saved_walk_top);
}

static Context* find_context(int flag) {
    for (Context* c = innermost_context; c; c = c->previous)
        if (c->flags & flag) return c;
    return nullptr;
}

Ref find_tag(Ref body, Ref label) {
    StepBound bound;  // a circular body without the label: "circular list"
    for (Ref cell = body; is_cons(cell); cell = cdr(cell)) {
        if (car(cell) == label) return cell;
        bound.step();
    }
    return NIL;
}

void exit_go(Ref label) {
    for (Context* c = innermost_context; c; c = c->previous) {
        if (!(c->flags & CTX_GO)) continue;
        // A body without the label is passed over, so GO can reach a tag in an outer one.
        Ref cell = find_tag(c->expr, label);
        if (cell != NIL) jump_to_context(c, CTX_GO, cell);
    }
    fail_at_form("no target for GO");
}

void exit_return(Ref value) {
    Context* c = find_context(CTX_RETURN);
    if (!c) fail_at_form("no target for RETURN");
    jump_to_context(c, CTX_RETURN, value);
}

void exit_throw(Ref tag, Ref value) {
    for (Context* c = innermost_context; c; c = c->previous)
        if ((c->flags & CTX_THROW) && c->expr == tag) jump_to_context(c, CTX_THROW, value);
    fail_at_form("no target for THROW");
}

void signal_error(const char* message, Ref arg) {
    Context* c = find_context(CTX_ERROR);
    if (!c) {
        // Only possible before the start-up frame exists: nothing can catch it.
        print_error("error", nullptr, "no target for error", s_unbound);
        wrap_up_with(EXIT_FATAL);
    }
    // Printed before the jump, which cuts back the trace and ends the report; a frame whose expr
    // is NIL catches the error silently.
    if (c->expr != NIL && message) print_error("error", nullptr, message, arg);
    jump_to_context(c, CTX_ERROR, NIL);
}

[[noreturn]] static void exit_to(int flag, const char* failure) {
    Context* c = find_context(flag);
    if (!c) fail_no_break(failure);
    // The flag doubles as the resume code, telling an owner that accepts several exits which one
    // arrived.
    jump_to_context(c, flag, NIL);
}

void exit_toplevel() { exit_to(CTX_TOPLEVEL, "no top level"); }
void exit_cleanup() { exit_to(CTX_CLEANUP, "not in a break loop"); }
void exit_continue() { exit_to(CTX_CONTINUE, "not in a break loop"); }
