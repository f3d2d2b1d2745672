// The keyboard poll every 100 evaluations: an inline countdown that every
// evaluation (and every loop that applies built-ins directly) counts down,
// calling the console's break-key check through its hook only when a poll
// is due. The same countdown tells the evaluator when to test *EVALHOOK*:
// while the hook is being checked, every count finds the countdown due.
#pragma once

#include <cstdint>

// Countdown to the next keyboard poll (core/errors.cpp: reset with the
// TraceStack at start-up), HOOK_CHECK_BIAS lower while the hook is checked.
extern int16_t poll_countdown;
// How many evaluations pass between two keyboard polls.
constexpr int16_t POLL_INTERVAL = 100;
// While the evaluator checks *EVALHOOK* at every evaluation, the countdown
// is held this far below the counts left to the next poll, so that every
// count finds it due and the slow path can count the poll itself. Far more
// than POLL_INTERVAL, so that the two ranges (-1 to POLL_INTERVAL, and
// below -POLL_INTERVAL) never meet.
constexpr int16_t HOOK_CHECK_BIAS = 1000;

// Looks for a break key when the host says a poll is due (at most every
// few milliseconds): Ctrl-B enters a break loop, Ctrl-C goes back to the top
// level (and throws away the keys typed ahead); other keys stay queued.
// Out of line (core/errors.cpp), so that the inline countdown costs its
// callers no more than a plain call: the hook is read only when a poll is
// due.
void check_break_keys();

// Whether the evaluator is checking *EVALHOOK* at every evaluation.
inline bool checking_hook() { return poll_countdown < -POLL_INTERVAL; }
// Starts the checking, from the next evaluation on: every write of the
// hook's value does this (core/node.h), and so does a POKE into a node.
inline void check_hook_from_now() {
    if (!checking_hook()) poll_countdown = static_cast<int16_t>(poll_countdown - HOOK_CHECK_BIAS);
}
// Ends the checking: an evaluation found the hook NIL.
inline void stop_checking_hook() { poll_countdown = static_cast<int16_t>(poll_countdown + HOOK_CHECK_BIAS); }

// Counts one call towards the next keyboard poll: true when it is due, and
// at every call while the hook is checked. Every evaluation comes here, and
// GCC decrements a counter in memory as a load, a subtraction, a store and
// a test; on x86-64 the decrement is one instruction in memory, whose flags
// the branch reads. The countdown never comes near the 16-bit limits (it
// stays within HOOK_CHECK_BIAS + POLL_INTERVAL of 0), so the signed test
// of the result is the same as the C++ comparison.
inline bool poll_due() {
#if defined(__x86_64__)
    asm goto("subw $1, %0\n\tjle %l[due]" : "+m"(poll_countdown) : : "cc" : due);
    return false;
due:
    return true;
#else
    return --poll_countdown <= 0;
#endif
}
// What a count that found the countdown due does: restarts the countdown
// and looks at the keyboard when the poll is really due (while the hook is
// checked, only when the counts left, the countdown less the bias, ran out).
inline void poll_now() {
    if (checking_hook()) {
        if (poll_countdown > -HOOK_CHECK_BIAS) return;
        poll_countdown = POLL_INTERVAL - HOOK_CHECK_BIAS;
    } else {
        poll_countdown = POLL_INTERVAL;
    }
    check_break_keys();
}

// Looks at the keyboard once every POLL_INTERVAL calls.
inline void poll_keyboard() {
    if (poll_due()) poll_now();
}
