// The keyboard poll every 100 evaluations: an inline countdown that every
// evaluation (and every loop that applies built-ins directly) counts down,
// calling the console's break-key check through its hook only when a poll
// is due.
#pragma once

#include <cstdint>

// Countdown to the next keyboard poll (core/errors.cpp: reset with the
// TraceStack at start-up).
extern int16_t poll_countdown;
// How many evaluations pass between two keyboard polls.
constexpr int16_t POLL_INTERVAL = 100;

// Looks for a break key when the host says a poll is due (at most every
// few milliseconds): Ctrl-B enters a break loop, Ctrl-C goes back to the top
// level (and throws away the keys typed ahead); other keys stay queued.
// Out of line (core/errors.cpp), so that the inline countdown costs its
// callers no more than a plain call: the hook is read only when a poll is
// due.
void check_break_keys();

// Counts one call towards the next keyboard poll: true when it is due.
inline bool poll_due() { return --poll_countdown <= 0; }
// Restarts the countdown and looks at the keyboard.
inline void poll_now() {
    poll_countdown = POLL_INTERVAL;
    check_break_keys();
}

// Looks at the keyboard once every POLL_INTERVAL calls.
inline void poll_keyboard() {
    if (poll_due()) poll_now();
}
