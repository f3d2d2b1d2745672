// The keyboard poll's countdown seen from inside: the break keys are
// looked at on every hundredth count, whether the evaluator is testing
// *EVALHOOK* at each evaluation or not, and a hook found NIL ends the
// testing until the hook's value is written again.
#include <gtest/gtest.h>

#include <vector>

#include "core/hooks.h"
#include "core/node.h"
#include "core/poll.h"
#include "core/store.h"
#include "core/system_symbols.h"
#include "eval/eval.h"
#include "interpreter.h"

namespace {

int counts_so_far;
std::vector<int> polled_at;
void record_poll() { polled_at.push_back(counts_so_far); }

class Poll : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_interpreter_once(); }
    void SetUp() override {
        saved_check = hooks.check_break_keys;
        hooks.check_break_keys = record_poll;
        polled_at.clear();
        poll_countdown = 0;  // as at start-up: the first count polls
    }
    void TearDown() override {
        hooks.check_break_keys = saved_check;
        poll_countdown = 0;
    }
    void (*saved_check)() = nullptr;
};

// Counts by evaluations and by the loops' own poll_keyboard, with writes
// of the hook's value (NIL) every `write_every` counts, and answers the
// counts at which the keyboard was polled.
std::vector<int> polls_over(int counts, int write_every) {
    Ref five = make_fixnum(5);
    for (counts_so_far = 0; counts_so_far < counts; ++counts_so_far) {
        if (write_every && counts_so_far % write_every == 0) set_symbol_value(s_evalhook, NIL);
        if (counts_so_far % 3 == 0)
            poll_keyboard();
        else
            evaluate(five);
    }
    return polled_at;
}

TEST_F(Poll, EveryHundredthCountPollsWhateverTheHookTesting) {
    const std::vector<int> every_hundredth = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900};
    for (int write_every : {0, 1, 7, 100, 101}) {
        polled_at.clear();
        poll_countdown = 0;
        EXPECT_EQ(polls_over(1000, write_every), every_hundredth) << "hook written every " << write_every;
    }
}

TEST_F(Poll, AHookFoundNilEndsTheTestingUntilTheNextWrite) {
    Ref five = make_fixnum(5);
    set_symbol_value(s_evalhook, NIL);
    EXPECT_TRUE(checking_hook());
    poll_keyboard();  // counts, but tests no hook
    EXPECT_TRUE(checking_hook());
    evaluate(five);
    EXPECT_FALSE(checking_hook());
    set_symbol_value(s_applyhook, NIL);  // another symbol's value
    EXPECT_FALSE(checking_hook());
}

}  // namespace
