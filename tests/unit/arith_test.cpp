// The random source behind RANDOM: whatever the 16-bit argument, the answer
// lies from 0 to one less than its magnitude (0 for 0).
#include <gtest/gtest.h>

#include <cstdlib>

#include "lib/random.h"

TEST(RandomSource, AnswersStayBelowTheMagnitudeOfEverySixteenBitArgument) {
    for (int n = -32768; n <= 32767; ++n) {
        int r = os_random(static_cast<int16_t>(n));
        int bound = n == 0 ? 1 : std::abs(n);
        ASSERT_GE(r, 0) << "n = " << n;
        ASSERT_LT(r, bound) << "n = " << n;
    }
}
