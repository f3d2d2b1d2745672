// The tail where a GO, RETURN or THROW may return instead of jumping, seen
// from inside: an exit is left pending only for a Context that takes its
// kind, even when the tail names the innermost Context by the chance of a
// stale address (an ERRSET's frame where an ended tag body's had been).
#include <gtest/gtest.h>

#include "core/context.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/eval.h"
#include "eval/tail.h"
#include "interpreter.h"

namespace {

class Tail : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_interpreter_once(); }
};

// The list (a b), a and b held while it is made.
Ref list2(Ref a, Ref b) {
    RootFrame roots = open_root_frame();
    Ref rest;
    roots.keep(a, b);
    roots.protect(rest);
    rest = make_cons(b, NIL);
    Ref list = make_cons(a, rest);
    roots.close();
    return list;
}

// Evaluates form at the tail of an ERRSET-like frame whose datum is datum
// (one that is not NIL prints the error line): true when the exit found no
// target and its error unwound to the frame, as it must.
bool unwinds_from_error_frame(Ref form, Ref datum) {
    volatile bool unwound = false;
    RUN_IN_CONTEXT(CTX_ERROR, datum, (arm_tail(innermost_context), evaluate(form)), unwound = true);
    return unwound;
}

TEST_F(Tail, AnExitAtTheTailOfAContextThatDoesNotTakeItStillJumps) {
    RootFrame roots = open_root_frame();
    Ref tag, go, ret, thrown, datum;
    roots.protect(tag, go, ret, thrown, datum);
    tag = intern_static("TAIL-TEST-TAG");
    go = list2(intern_static("GO"), tag);
    ret = make_fixnum(5);
    ret = list2(intern_static("RETURN"), ret);
    thrown = list2(s_quote, tag);
    thrown = list2(intern_static("THROW"), thrown);
    // A tag body's expr is its body: a datum that holds the tag as one.
    datum = make_cons(tag, NIL);
    EXPECT_TRUE(unwinds_from_error_frame(go, datum)) << "GO";
    EXPECT_TRUE(unwinds_from_error_frame(ret, datum)) << "RETURN";
    EXPECT_TRUE(unwinds_from_error_frame(thrown, tag)) << "THROW";
    roots.close();
}

}  // namespace
