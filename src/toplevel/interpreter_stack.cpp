// Runs the interpreter on a thread whose stack size QUIRN chooses, so that
// `ulimit -s` changes nothing the user can see. A thread is the simplest
// sound way to switch stacks here: the setjmp/longjmp frames of the exits
// all live on that one stack, the sanitizers know threads, and the process
// ends with exit() from the interpreter, as it always has.
#include "toplevel/interpreter_stack.h"

#ifdef __EMSCRIPTEN__

// A WebAssembly module's stack is made with the module, of the size its
// build gives it (web/web.cmake: INTERPRETER_STACK_BYTES), and threads
// would need a shared memory: the interpreter runs on that stack.
int run_on_interpreter_stack(int (*body)(int, char**), int argc, char** argv) { return body(argc, argv); }

#else

#include <pthread.h>

#include <csignal>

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

}  // namespace

int run_on_interpreter_stack(int (*body)(int, char**), int argc, char** argv) {
    StackJob job{body, argc, argv, {}, 0};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, INTERPRETER_STACK_BYTES);
    pthread_attr_setguardsize(&attr, INTERPRETER_STACK_GUARD);
    // The new thread starts with every signal blocked and then takes the
    // caller's mask; the caller keeps them all blocked while it waits, so
    // SIGINT, SIGTERM, SIGTSTP and the others reach the interpreter.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &job.signal_mask);
    pthread_t thread;
    bool started = pthread_create(&thread, &attr, run_job, &job) == 0;
    pthread_attr_destroy(&attr);
    if (!started) {
        pthread_sigmask(SIG_SETMASK, &job.signal_mask, nullptr);
        return body(argc, argv);
    }
    pthread_join(thread, nullptr);
    return job.result;
}

#endif  // __EMSCRIPTEN__
