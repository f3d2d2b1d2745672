// The console output a host layer collects before handing it on in blocks
// (a write larger than the block is handed on at once). Shared by the host
// layers (terminal_output.cpp, host_web.cpp and the fuzzing programs' stand-in);
// host_put in host_terminal.h adds one character without a call.
#pragma once

#include <cstddef>
#include <cstring>

#include "core/check.h"

constexpr size_t HOST_OUTPUT_BYTES = small_limits ? 4 : 8192;

struct HostOutput {
    void (*sink)(const char* data, size_t n);  // where the blocks go
    size_t length;
    char bytes[HOST_OUTPUT_BYTES];
};

inline void host_output_flush(HostOutput* out) {
    size_t n = out->length;
    out->length = 0;
    if (n > 0) out->sink(out->bytes, n);
}

inline void host_output_write(HostOutput* out, const char* data, size_t n) {
    if (out->length + n > sizeof out->bytes) {
        host_output_flush(out);
        if (n > sizeof out->bytes) {
            out->sink(data, n);
            return;
        }
    }
    std::memcpy(out->bytes + out->length, data, n);
    out->length += n;
}
