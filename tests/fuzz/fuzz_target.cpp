// The libFuzzer entry point: every input is a console session.
#include <cstddef>
#include <cstdint>

#include "fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_session_run(data, size);
    return 0;
}
