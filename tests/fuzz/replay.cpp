// Replays saved fuzzing inputs without the fuzzer: each argument is a file
// of one input, run in the same session the fuzzer uses. A crash or a
// sanitizer report ends the run; otherwise it prints one line per input.
// With QUIRN_FUZZ_ECHO set, the console dialogue goes to standard error.
#include <cstdio>
#include <cstdlib>

#include "fuzz_session.h"

namespace {

// The largest input replayed; the fuzzer's own inputs are far smaller.
constexpr size_t MAX_INPUT = 1 << 20;
unsigned char input[MAX_INPUT];

bool replay_file(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "replay: cannot open %s\n", path);
        return false;
    }
    size_t size = std::fread(input, 1, MAX_INPUT, f);
    std::fclose(f);
    fuzz_session_run(input, size);
    std::printf("replayed %s (%zu bytes)\n", path, size);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int failed = 0;
    for (int i = 1; i < argc; ++i)
        if (!replay_file(argv[i])) ++failed;
    std::printf("%d passed, %d failed\n", argc - 1 - failed, failed);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
