// What the system built-ins share with the top level: the back-trace that
// BAKTRACE prints and a break loop prints when *TRACENABLE* is set.
#pragma once

// Prints the forms under evaluation, innermost first, one per line; at
// most n of them (n < 0: all).
void print_backtrace(int n);
