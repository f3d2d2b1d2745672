// The evaluator: evaluate, evaluate_form, argument evaluation, application
// of built-ins, closures and bare lambda expressions, lambda-list binding,
// the evaluation hook and the keyboard poll every 100 evaluations.
#pragma once

#include "core/node.h"
#include "core/poll.h"

Ref evaluate(Ref form);
Ref evaluate_unhooked(Ref form);
Ref evaluate_form(Ref form);
Ref evaluate_args(Ref forms);
Ref apply_function(Ref fun, Ref args);
Ref apply_closure(Ref lambda, Ref args, Ref env);
void bind_formals(Ref formals, Ref args, Ref env);
// Evaluates the forms of a body in order: the last value, NIL when empty.
Ref evaluate_body(Ref body);

// Argument fetching of the special forms and of the built-ins that evaluate
// what they are given: the next form, evaluated (and type-checked).
Ref next_evaluated_arg(Ref* args);
Ref next_evaluated_arg_of_type(uint8_t type, Ref* args);
// Reads an optional :TEST fn or :TEST-NOT fn pair; without one the test is
// the value of EQL and the sense true. A symbol given as fn is evaluated.
void get_test_arg(Ref* args, Ref* test_fn, bool* sense);
