// The host allocations behind the store: string space, element blocks, the
// owned-block table, node segments, file buffers and the collector's mark
// stack all ask the host through here. Every caller copes with a refusal,
// and the fault-injection build (QUIRN_ALLOC_FAULTS) proves it: with
// QUIRN_FAIL_ALLOCATION=N in the environment the Nth request of the run
// fails, with N+ every request from the Nth on (N = 0: none fails, and the
// number of requests is written to standard error at exit). In every other
// build the seam costs nothing.
#pragma once

#include <cstddef>
#include <cstdlib>

#ifdef QUIRN_ALLOC_FAULTS
// Counts one request; true when it is the one chosen to fail.
bool host_request_refused();
#else
inline bool host_request_refused() { return false; }
#endif

inline void* host_malloc(size_t bytes) { return host_request_refused() ? nullptr : std::malloc(bytes); }
inline void* host_calloc(size_t count, size_t size) {
    return host_request_refused() ? nullptr : std::calloc(count, size);
}
inline void* host_realloc(void* block, size_t bytes) {
    return host_request_refused() ? nullptr : std::realloc(block, bytes);
}
