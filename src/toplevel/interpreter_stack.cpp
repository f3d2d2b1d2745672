// Runs the interpreter on a thread whose stack size QUIRN chooses, so that
// `ulimit -s` changes nothing the user can see. A thread is the simplest
// sound way to switch stacks here: the setjmp/longjmp frames of the exits
// all live on that one stack, the sanitizers know threads, and the process
// ends with exit() from the interpreter, as it always has.
#include "toplevel/interpreter_stack.h"

size_t interpreter_stack_bytes(int32_t evstack_entries) {
    size_t scaled = static_cast<size_t>(evstack_entries) * HOST_STACK_BYTES_PER_ENTRY;
    return scaled > INTERPRETER_STACK_BYTES ? scaled : INTERPRETER_STACK_BYTES;
}

#ifdef __EMSCRIPTEN__

// A WebAssembly module's stack is made with the module, of the size its
// build gives it (web/web.cmake: INTERPRETER_STACK_BYTES), and threads
// would need a shared memory: the interpreter runs on that stack.
int run_on_interpreter_stack(int (*body)(int, char**), int argc, char** argv, size_t) {
    return body(argc, argv);
}

#else

#include <pthread.h>
#include <sys/mman.h>

#include <csignal>
#include <cstdint>
#include <cstdio>

#include "core/hooks.h"

namespace {

struct StackJob {
    int (*body)(int, char**);
    int argc;
    char** argv;
    sigset_t signal_mask;  // the caller's, given to the interpreter's thread
    int result;
};

void* run_job(void* p) {
    StackJob* job = static_cast<StackJob*>(p);
    pthread_sigmask(SIG_SETMASK, &job->signal_mask, nullptr);
    job->result = job->body(job->argc, job->argv);
    return nullptr;
}

// The stack and its guard region below it, mapped without reserving swap
// for them (MAP_NORESERVE): a large EvalStack asks for a stack of
// gigabytes that a program touches only as deep as it recurses, and only
// the pages touched cost memory. Null when the host refuses the mapping.
uint8_t* map_stack(size_t bytes) {
    void* p = mmap(nullptr, INTERPRETER_STACK_GUARD + bytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    if (mprotect(p, INTERPRETER_STACK_GUARD, PROT_NONE) != 0) {
        munmap(p, INTERPRETER_STACK_GUARD + bytes);
        return nullptr;
    }
    return static_cast<uint8_t*>(p) + INTERPRETER_STACK_GUARD;
}

// Starts the job's thread on a stack of `bytes`; false when it cannot be.
bool start_on_stack(pthread_t* thread, StackJob* job, uint8_t* stack, size_t bytes) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    bool started =
        pthread_attr_setstack(&attr, stack, bytes) == 0 && pthread_create(thread, &attr, run_job, job) == 0;
    pthread_attr_destroy(&attr);
    return started;
}

}  // namespace

int run_on_interpreter_stack(int (*body)(int, char**), int argc, char** argv, size_t stack_bytes) {
    StackJob job{body, argc, argv, {}, 0};
    // The new thread starts with every signal blocked and then takes the
    // caller's mask; the caller keeps them all blocked while it waits, so
    // SIGINT, SIGTERM, SIGTSTP and the others reach the interpreter.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &job.signal_mask);
    uint8_t* stack = map_stack(stack_bytes);
    pthread_t thread;
    if (!stack || !start_on_stack(&thread, &job, stack, stack_bytes)) {
        pthread_sigmask(SIG_SETMASK, &job.signal_mask, nullptr);
        if (stack) munmap(stack - INTERPRETER_STACK_GUARD, INTERPRETER_STACK_GUARD + stack_bytes);
        // The caller's stack serves the default bounds; a larger EvalStack
        // would let the evaluator recurse past it.
        if (stack_bytes > INTERPRETER_STACK_BYTES) {
            std::fputs("insufficient memory\n", stdout);
            return EXIT_FATAL;
        }
        return body(argc, argv);
    }
    pthread_join(thread, nullptr);
    munmap(stack - INTERPRETER_STACK_GUARD, INTERPRETER_STACK_GUARD + stack_bytes);
    return job.result;
}

#endif  // __EMSCRIPTEN__
