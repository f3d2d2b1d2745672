// The evaluator: evaluate, evaluate_form, argument evaluation, application
// of built-ins, closures and bare lambda expressions, lambda-list binding,
// the evaluation hook and the keyboard poll every 100 evaluations.
#pragma once

#include "core/node.h"
#include "core/upcalls.h"
#include "machine/console.h"

// Countdown to the next keyboard poll.
extern int16_t poll_countdown;
// How many evaluations pass between two keyboard polls.
constexpr int16_t POLL_INTERVAL = 100;

// Counts one call towards the next keyboard poll: true when it is due.
inline bool poll_due() { return --poll_countdown <= 0; }
// Restarts the countdown and looks at the keyboard.
inline void poll_now() {
    poll_countdown = POLL_INTERVAL;
    check_break_keys();
}

// Looks at the keyboard once every POLL_INTERVAL calls: the evaluator calls
// it for every evaluation, and so do loops that apply built-ins directly.
inline void poll_keyboard() {
    if (poll_due()) poll_now();
}

Ref evaluate(Ref form);
Ref evaluate_unhooked(Ref form);
Ref evaluate_form(Ref form);
Ref evaluate_args(Ref forms);
Ref apply_function(Ref fun, Ref args);
Ref apply_closure(Ref lambda, Ref args, Ref env);
void bind_formals(Ref formals, Ref args, Ref env);
// Evaluates the forms of a body in order: the last value, NIL when empty.
Ref evaluate_body(Ref body);
