// Replays saved fuzzing inputs without the fuzzer: each argument is a file
// of one input, run in the same session the fuzzer uses. A crash, a
// sanitizer report or an input that runs past its time limit ends the run;
// otherwise it prints one line per input. With QUIRN_FUZZ_ECHO set, the
// console dialogue goes to standard error.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz_session.h"

namespace {

// The largest input replayed; the fuzzer's own inputs are far smaller.
constexpr size_t MAX_INPUT = 1 << 20;
// Longest time one input may take (even a sanitizer build needs a few
// seconds at most); past it the alarm ends the run.
constexpr unsigned INPUT_SECONDS = 120;
unsigned char input[MAX_INPUT];

bool replay_file(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "replay: cannot open %s\n", path);
        return false;
    }
    size_t size = std::fread(input, 1, MAX_INPUT, f);
    std::fclose(f);
    alarm(INPUT_SECONDS);
    fuzz_session_run(input, size);
    alarm(0);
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
