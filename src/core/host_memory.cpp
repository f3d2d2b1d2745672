// The fault-injection build's counter of host requests: which one fails is
// read from QUIRN_FAIL_ALLOCATION at the first request: "N" refuses the Nth
// alone (a passing shortage), "N+" the Nth and every one after it (the host
// has no memory left).
#include "core/host_memory.h"

#ifdef QUIRN_ALLOC_FAULTS

#include <cstdio>

namespace {

long requests;         // requests so far
long refused_request;  // the first one that fails; 0 for none
bool refusing_after;   // every request after it fails too
bool configured;

void report_requests() { std::fprintf(stderr, "host requests: %ld\n", requests); }

void configure() {
    configured = true;
    const char* chosen = std::getenv("QUIRN_FAIL_ALLOCATION");
    if (!chosen) return;
    char* end;
    refused_request = std::strtol(chosen, &end, 10);
    refusing_after = *end == '+';
    if (refused_request == 0) std::atexit(report_requests);
}

}  // namespace

bool host_request_refused() {
    if (!configured) configure();
    ++requests;
    if (refused_request == 0) return false;
    return requests == refused_request || (refusing_after && requests > refused_request);
}

#endif
