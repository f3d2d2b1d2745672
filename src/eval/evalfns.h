// The built-ins that reach into the evaluator, symbols, arrays and errors
// (eval/evalfns.cpp): their rows.
#pragma once

#include "core/builtins.h"

extern const BuiltinRow EVALUATOR_BUILTINS[];
extern const int EVALUATOR_BUILTIN_COUNT;
