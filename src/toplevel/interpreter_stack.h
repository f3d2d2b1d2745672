// The stack the interpreter runs on: one of its own, of a fixed size, so
// that no nesting bound depends on the stack the process was started with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/store.h"

// Host stack for the whole interpreter with the default EvalStack. Its
// deepest users, measured at their bounds: nested break loops up to the
// EvalStack's overflow (0.3 MB optimised, 0.75 MB in the sanitizer build),
// the evaluator's recursion up to the same overflow (65 KB, 0.3 MB), and
// the reader. 16 MB leaves a margin of twenty times over the largest; the
// pages are taken only as the stack grows into them.
constexpr size_t INTERPRETER_STACK_BYTES = size_t{16} << 20;
// Host stack per EvalStack entry for a larger EvalStack (--stack=N), the
// default's own ratio (16 MB for 2000 entries): whatever recurses on the
// host stack is bounded by the EvalStack. Measured per entry at 100,000
// entries, optimised and in the sanitizer build: nested LOADs 2.2 KB and
// 2.5 KB (the deepest), nested break loops 155 and 420 bytes, the
// evaluator's recursion 47 and 170 bytes, the reader 42 and 120 bytes; so
// the margin is three times at least.
constexpr size_t HOST_STACK_BYTES_PER_ENTRY = 8192;

// The most EvalStack entries --stack=N may ask for on this host. The web
// build's module recurses on its engine's own stack too (about 1 MB in
// node, less in a browser's worker), which the module cannot size: a
// recursion much deeper than the default's would end in the engine's
// error, not in the overflow message, so there the default is the most.
#ifdef __EMSCRIPTEN__
constexpr int32_t MAX_STACK_OPTION = EVSTACK_ENTRIES;
#else
constexpr int32_t MAX_STACK_OPTION = EVSTACK_MAX_ENTRIES;
#endif

// The host stack the interpreter runs on with an EvalStack of that many
// entries: INTERPRETER_STACK_BYTES for the default, and in proportion for
// a larger one.
size_t interpreter_stack_bytes(int32_t evstack_entries);
// An inaccessible region below the stack: running past its end is a fault
// at once, never a write into other memory.
constexpr size_t INTERPRETER_STACK_GUARD = size_t{64} << 10;

// Runs body(argc, argv) on a thread with a stack of stack_bytes and answers
// its result.
// The calling thread only waits: every signal is delivered to the
// interpreter's thread. When no such thread can be made, body runs on the
// caller's stack.
int run_on_interpreter_stack(int (*body)(int, char**), int argc, char** argv, size_t stack_bytes);
