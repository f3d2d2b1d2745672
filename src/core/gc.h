// The mark-and-sweep collector: marking from the symbol table, the
// Environment and the EvalStack (an explicit stack, pointer reversal when
// that stack cannot grow), the sweep that rebuilds the free list and releases
// owned blocks, and the MEM report.
#pragma once

#include <cstddef>

#include "core/node.h"

void collect_garbage();
// A full collection, then growth of the store: one segment when fewer
// than a segment's nodes are left free; and, when grow_in_proportion is
// set, as many more as leave at least as many nodes free as are in use.
void collect_on_demand();
// The growth in proportion to the live data (--grow=proportional): a
// program that keeps much alive then pays a number of collections that
// grows with the logarithm of its data, not with the data. It changes the
// store's size and when collections happen, never a program's results.
extern bool grow_in_proportion;
// A root kept outside the EvalStack for the whole run, registered at
// start-up (again is harmless) and marked after the Environment, in the
// order registered: the interpreter's own nodes held in globals (the
// console's FILE nodes, the system symbols, the built-in classes and their
// selectors), which it goes on using after a program has emptied the
// symbol table's buckets or given CLASS another value. Room for all of
// them with some to spare.
constexpr int GC_EXTRA_ROOTS = 64;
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
