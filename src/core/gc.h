// The mark-and-sweep collector: pointer-reversal marking from the symbol
// table, the Environment and the EvalStack, the sweep that rebuilds the free
// list and releases owned blocks, and the MEM report.
#pragma once

#include "core/node.h"

void collect_garbage();
void collect_on_demand();
void mark_node(Ref r);
void print_memory_stats();

// Set at build time for the GC-stress configuration: every allocation
// collects first, so a missing protection shows up at once.
#ifdef QUIRN_GC_STRESS
constexpr bool gc_stress = true;
#else
constexpr bool gc_stress = false;
#endif
