// The mark-and-sweep collector: marking from the symbol table, the
// Environment and the EvalStack (an explicit stack, pointer reversal when
// that stack cannot grow), the sweep that rebuilds the free list and releases
// owned blocks, and the MEM report.
#pragma once

#include <cstddef>

#include "core/node.h"

void collect_garbage();
void collect_on_demand();
// A root an upper layer keeps outside the EvalStack for the whole run (the
// console's FILE nodes: collecting one would close the console for good),
// registered once at start-up and marked after the Environment, in the
// order registered.
constexpr int GC_EXTRA_ROOTS = 4;
void add_gc_root(Ref* cell);
void mark_node(Ref r);
void print_memory_stats();
// Empties the mark stack and caps its growth at `entries` (SIZE_MAX: only the
// store's size caps it), so tests can make marking fall back to reversal.
void limit_mark_stack(size_t entries);

// Set at build time for the GC-stress configuration: every allocation
// collects first, so a missing protection shows up at once.
#ifdef QUIRN_GC_STRESS
constexpr bool gc_stress = true;
#else
constexpr bool gc_stress = false;
#endif
