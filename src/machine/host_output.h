// The console output a host layer collects before handing it on in blocks:
// one character at a time in the common case, a write larger than the block
// handed on at once. Shared by the terminal's and the web page's host
// layers (host_terminal.cpp, host_web.cpp).
#pragma once

#include <cstddef>
#include <cstring>

constexpr size_t HOST_OUTPUT_BYTES = 8192;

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
    if (n == 1 && out->length < sizeof out->bytes) {  // the common case: one character
        out->bytes[out->length++] = *data;
        return;
    }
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
