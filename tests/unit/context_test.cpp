// Context frames run through RUN_IN_CONTEXT, seen from inside: an exit
// gives the frame back the EvalStack top, the Environment, the trace depth
// and the walk top it found; the frame stays armed while its resumption
// runs; and in the checked builds a body that leaves any of the four
// changed is stopped where its frame is popped.
#include <gtest/gtest.h>

#include "core/check.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "core/walk_stack.h"
#include "interpreter.h"

namespace {

class Contexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_interpreter_once(); }
};

// Static, so that a resumption reads what the abandoned code left.
Ref kept;
int resumptions;

// Changes all that a frame records, then throws to T with 7.
[[noreturn]] void disturb_and_throw() {
    open_root_frame().protect(kept);  // a frame the throw abandons
    environment = make_cons(NIL, environment);
    trace_depth = static_cast<int16_t>(trace_depth + 3);
    walk_top += 64;
    exit_throw(s_t, make_fixnum(7));
}

TEST_F(Contexts, AnExitRestoresWhatTheFrameFound) {
    Ref** top = evstack_top;
    Ref env = environment;
    int16_t depth = trace_depth;
    size_t walk = walk_top;
    Context* outer = innermost_context;
    RUN_IN_CONTEXT(CTX_THROW, s_t, disturb_and_throw(), (void)0);
    EXPECT_EQ(jump_code, CTX_THROW);
    EXPECT_EQ(fixnum_value(jump_value), 7);
    EXPECT_EQ(evstack_top, top);
    EXPECT_EQ(environment, env);
    EXPECT_EQ(trace_depth, depth);
    EXPECT_EQ(walk_top, walk);
    EXPECT_EQ(innermost_context, outer);
}

void throw_again_until_the_third() {
    if (++resumptions < 3) exit_throw(s_t, make_fixnum(resumptions));
}

// The tag body, the break loop and the top level go on under their frame
// after a resumption, so that the next exit finds it again.
TEST_F(Contexts, AnExitDuringTheResumptionResumesTheFrameAgain) {
    Context* outer = innermost_context;
    resumptions = 0;
    RUN_IN_CONTEXT(CTX_THROW, s_t, exit_throw(s_t, make_fixnum(0)), throw_again_until_the_third());
    EXPECT_EQ(resumptions, 3);
    EXPECT_EQ(fixnum_value(jump_value), 2);
    EXPECT_EQ(innermost_context, outer);
}

using ContextsDeathTest = Contexts;

TEST_F(ContextsDeathTest, AnUnbalancedBodyStopsAtThePop) {
    if (!checks_enabled) GTEST_SKIP() << "the checks are compiled out of this build";
    EXPECT_DEATH(RUN_IN_CONTEXT(CTX_THROW, s_t, open_root_frame().keep(kept), (void)0),
                 "check failed: evstack_top == ctx->saved_top");
    EXPECT_DEATH(RUN_IN_CONTEXT(CTX_THROW, s_t, environment = make_cons(NIL, environment), (void)0),
                 "check failed: environment == ctx->saved_environment");
    EXPECT_DEATH(RUN_IN_CONTEXT(CTX_THROW, s_t, ++trace_depth, (void)0),
                 "check failed: trace_depth == ctx->saved_trace_depth");
    EXPECT_DEATH(RUN_IN_CONTEXT(CTX_THROW, s_t, walk_top += 64, (void)0),
                 "check failed: walk_top == ctx->saved_walk_top");
}

}  // namespace
