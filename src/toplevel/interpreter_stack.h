// The stack the interpreter runs on: one of its own, of a fixed size, so
// that no nesting bound depends on the stack the process was started with.
#pragma once

#include <cstddef>

// Host stack for the whole interpreter. Its deepest users, measured at
// their bounds: nested break loops up to the EvalStack's overflow (0.3 MB
// optimised, 0.75 MB in the sanitizer build), the evaluator's recursion up
// to the same overflow (65 KB, 0.3 MB), and the reader. 16 MB leaves a
// margin of twenty times over the largest; the pages are taken only as the
// stack grows into them.
constexpr size_t INTERPRETER_STACK_BYTES = size_t{16} << 20;
// An inaccessible region below the stack: running past its end is a fault
// at once, never a write into other memory.
constexpr size_t INTERPRETER_STACK_GUARD = size_t{64} << 10;

// Runs body(argc, argv) on a thread with that stack and answers its result.
// The calling thread only waits: every signal is delivered to the
// interpreter's thread. When no such thread can be made, body runs on the
// caller's stack.
int run_on_interpreter_stack(int (*body)(int, char**), int argc, char** argv);
