// Debug checks of the invariants the kernel rests on: the EvalStack top
// across every protection frame, the context chain on every pop, the free
// list on every allocation and the whole heap after every collection.
// QUIRN_ASSERT is on in the Debug, sanitizer, GC-stress and fuzzing builds
// (QUIRN_CHECKS) and compiles to nothing in Release, so that the hot paths
// pay nothing for it there.
#pragma once

#ifdef QUIRN_CHECKS
constexpr bool checks_enabled = true;
#define QUIRN_ASSERT(condition) ((condition) ? (void)0 : check_failed(#condition, __FILE__, __LINE__))
#else
constexpr bool checks_enabled = false;
#define QUIRN_ASSERT(condition) ((void)sizeof(condition))
#endif

// Reports a failed check on standard error, with the innermost form under
// evaluation, and aborts: the fault shows where it was made.
[[noreturn]] void check_failed(const char* what, const char* file, int line);

// The first fault found in the node store, or null when it is sound: the
// free list's length is the free count and it holds only FREE nodes; no node
// keeps a collector flag; every block a node owns has a live handle, every
// live handle one owner; the node and byte totals equal a recount. Collects
// nothing and allocates no node. Run after every collection when the checks
// are on; it holds nothing against a store whose nodes POKE has written.
const char* find_heap_fault();
