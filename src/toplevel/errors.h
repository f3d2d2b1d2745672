// Error reporting, the break loop, the TraceStack of forms under evaluation
// and the back-trace. The entry points every layer fails through are
// declared in core/errors.h; this adds what only start-up and the debugging
// built-ins need.
#pragma once

#include "core/errors.h"

extern int16_t break_level;

void init_trace_stack();
void print_backtrace(int n);
