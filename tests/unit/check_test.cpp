// The debug checks seen from inside: a fault planted in the node store is
// named by the heap check (every build), and in the checked builds a leak
// of the EvalStack, a restore below its top, a context popped out of turn
// and a broken free list stop the program at the call that made them.
#include <gtest/gtest.h>

#include <cstring>

#include "core/args.h"
#include "core/builtins.h"
#include "core/check.h"
#include "core/context.h"
#include "core/gc.h"
#include "core/store.h"
#include "core/symbols.h"
#include "eval/eval.h"
#include "interpreter.h"
#include "io/reader.h"
#include "io/streams.h"

namespace {

class Checks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_interpreter_once(); }
    void SetUp() override {
        collect_garbage();
        ASSERT_EQ(find_heap_fault(), nullptr);
    }
};

// A form read from text through a character queue.
Ref read_form(const char* text) {
    RootFrame roots = open_root_frame();
    Ref queue, form;
    roots.protect(queue, form);
    queue = make_cons(NIL, NIL);
    for (const char* p = text; *p; ++p) put_char(queue, *p);
    read_expr(queue, &form, false);
    roots.close();
    return form;
}

// A fault planted in the store, the heap check's words for it, and how to
// take it back so the next case starts from a sound store.
struct PlantedFault {
    const char* what;
    const char* expected;
    void (*plant)(Ref a, Ref b);
    void (*undo)(Ref a, Ref b);
};

uint32_t saved_field;

const PlantedFault planted_faults[] = {
    {"a mark left by the collector", "a node keeps a collector flag",
     [](Ref a, Ref) { node_at(a)->flags = NODE_MARK; }, [](Ref a, Ref) { node_at(a)->flags = 0; }},
    {"a free count one too high", "the free list is shorter than the free count",
     [](Ref, Ref) { ++store.free_nodes; }, [](Ref, Ref) { --store.free_nodes; }},
    {"a node taken off the free list uncounted", "the free list is longer than the free count",
     [](Ref, Ref) { --store.free_nodes; }, [](Ref, Ref) { ++store.free_nodes; }},
    {"a live node marked FREE", "a FREE node is off the free list",
     [](Ref a, Ref) { node_at(a)->type = FREE; }, [](Ref a, Ref) { node_at(a)->type = STRING; }},
    {"two strings sharing one text", "two nodes own one block",
     [](Ref a, Ref b) {
         saved_field = node_at(b)->first;
         node_at(b)->first = node_at(a)->first;
     },
     [](Ref, Ref b) { node_at(b)->first = saved_field; }},
    {"a text whose string lost it", "a live block handle has no owner",
     [](Ref a, Ref) {
         saved_field = node_at(a)->first;
         node_at(a)->first = 0;
     },
     [](Ref a, Ref) { node_at(a)->first = saved_field; }},
    {"a string owning a released handle", "a node owns a released block handle",
     [](Ref a, Ref) {
         saved_field = node_at(a)->first;
         node_at(a)->first = block_handle_limit();
     },
     [](Ref a, Ref) { node_at(a)->first = saved_field; }},
    {"a byte counted twice", "the byte total differs from a recount", [](Ref, Ref) { ++store.total_bytes; },
     [](Ref, Ref) { --store.total_bytes; }},
    {"a text longer than its kept length", "a string's kept length differs from its text",
     [](Ref a, Ref) { --block_records[node_at(a)->first].text_length; },
     [](Ref a, Ref) { ++block_records[node_at(a)->first].text_length; }},
};

TEST_F(Checks, HeapCheckNamesEachPlantedFault) {
    RootFrame roots = open_root_frame();
    Ref a, b;
    roots.protect(a, b);
    a = make_string("first");
    b = make_string("second");
    for (const PlantedFault& f : planted_faults) {
        f.plant(a, b);
        const char* fault = find_heap_fault();
        f.undo(a, b);
        EXPECT_STREQ(fault ? fault : "(none)", f.expected) << f.what;
        EXPECT_EQ(find_heap_fault(), nullptr) << "after undoing " << f.what;
    }
    roots.close();
}

// A test-only built-in with the fault the checks exist for: CONS with a
// protection pushed and never restored.
Ref leaking_cons(Ref args) {
    Ref a = next_arg_of_type(FIXNUM, &args);
    open_root_frame().keep(a);
    return make_cons(a, next_arg(&args));
}

using ChecksDeathTest = Checks;

// The leak is reported at the leaking call itself, naming it, and not later
// where the stack runs out.
TEST_F(ChecksDeathTest, EvalStackLeakStopsAtTheLeakingCall) {
    if (!checks_enabled) GTEST_SKIP() << "the checks are compiled out of this build";
    define_builtin("LEAKING-CONS", SUBR, leaking_cons);
    RootFrame roots = open_root_frame();
    Ref form;
    roots.protect(form);
    form = read_form("(length (list 1 (leaking-cons 2 3) 4))");
    EXPECT_DEATH(evaluate(form), "check failed: evstack_top == before .* in \\(LEAKING-CONS \\.\\.\\.\\)");
    roots.close();
}

// A frame counts what it protected: a push made past it, as a callee that
// leaks makes one, stops the program where the frame closes.
TEST_F(ChecksDeathTest, FrameClosedOverAnUnbalancedPushStops) {
    if (!checks_enabled) GTEST_SKIP() << "the checks are compiled out of this build";
    Ref kept, stray = NIL;
    RootFrame roots = open_root_frame();
    roots.protect(kept);
    EXPECT_DEATH((evstack_check(1), evstack_push(&stray), roots.close()),
                 "check failed: evstack_top == opening_top - pushed");
    roots.close();
}

TEST_F(ChecksDeathTest, ContextPoppedOutOfTurnStops) {
    if (!checks_enabled) GTEST_SKIP() << "the checks are compiled out of this build";
    Context outer, inner;
    push_context(&outer, CTX_THROW, NIL);
    push_context(&inner, CTX_THROW, NIL);
    EXPECT_DEATH(pop_context(&outer), "check failed: innermost_context == ctx");
    pop_context(&inner);
    pop_context(&outer);
}

TEST_F(ChecksDeathTest, RestoringBelowTheTopStops) {
    if (!checks_enabled) GTEST_SKIP() << "the checks are compiled out of this build";
    EXPECT_DEATH(evstack_restore(evstack_top - 1), "check failed: top >= evstack_top");
}

TEST_F(ChecksDeathTest, BrokenFreeListHeadStopsTheAllocation) {
    if (!checks_enabled) GTEST_SKIP() << "the checks are compiled out of this build";
    if (gc_stress) GTEST_SKIP() << "every allocation rebuilds the free list first";
    ASSERT_NE(free_list, NIL);
    EXPECT_DEATH((node_at(free_list)->type = CONS, make_cons(NIL, NIL)),
                 "check failed: r != NIL && node_type\\(r\\) == FREE");
}

}  // namespace
