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

// The small-limits build (QUIRN_SMALL_LIMITS) gives the internal tables and
// buffers that grow or refill only a few entries (the collector's first
// mark stack, the owned-block tables, the file, text, keyboard and host
// input and output buffers) and the walk stack room for one deepest walk,
// so that the tests cross their boundaries all the time. Each such limit
// is one constant that reads `small_limits ? few : normal`. What programs
// see of the store stays: the segment size and the depth bounds.
#ifdef QUIRN_SMALL_LIMITS
constexpr bool small_limits = true;
#else
constexpr bool small_limits = false;
#endif

// Reports a failed check on standard error, with the innermost form under
// evaluation, and aborts: the fault shows where it was made.
[[noreturn]] void check_failed(const char* what, const char* file, int line);

// The first fault found in the node store, or null when it is sound: the
// free list's length is the free count and it holds only FREE nodes; no node
// keeps a collector flag; every block a node owns has a live handle, every
// live handle one owner, the one its record names; every string's kept
// length is its text's; the node and byte totals equal a recount. Collects
// nothing and allocates no node. Run after every collection when the checks
// are on; it holds nothing against a store whose nodes POKE has written.
const char* find_heap_fault();
