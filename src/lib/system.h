// The system built-ins (lib/system.cpp): their rows, EXPAND (which the
// fuzzing session calls with its count capped), and what they share with the
// top level: the back-trace that BAKTRACE prints and a break loop prints when
// *TRACENABLE* is set.
#pragma once

#include "core/builtins.h"

extern const BuiltinRow SYSTEM_BUILTINS[];
extern const int SYSTEM_BUILTIN_COUNT;

Ref bi_expand(Ref args);

// Prints the forms under evaluation, innermost first, one per line; at
// most n of them (n < 0: all).
void print_backtrace(int n);
