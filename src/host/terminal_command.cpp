// DOS commands on Linux: the text of a command run with the shell named by
// COMSPEC (or /bin/sh), the terminal in its normal mode meanwhile.
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>

#include "host/host_terminal.h"

extern char** environ;

namespace {

constexpr const char* DEFAULT_INTERPRETER = "/bin/sh";

// The interpreter named by COMSPEC, or the default one.
const char* command_interpreter() {
    const char* name = getenv("COMSPEC");
    return name != nullptr && name[0] != '\0' ? name : DEFAULT_INTERPRETER;
}

// Runs "INTERPRETER -c TEXT" and waits for it. While it runs, Ctrl-C and
// Ctrl-\ at the terminal are the command's, not this program's (the parent
// ignores them, the command gets back the actions they had before). Answers
// 0 when the interpreter could be started, else the error number.
int spawn_command(const char* text) {
    struct sigaction ignore {
    }, old_interrupt, old_quit;
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_interrupt);
    sigaction(SIGQUIT, &ignore, &old_quit);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (old_interrupt.sa_handler != SIG_IGN) sigaddset(&defaults, SIGINT);
    if (old_quit.sa_handler != SIG_IGN) sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const char* program = command_interpreter();
    char* argv[] = {const_cast<char*>(program), const_cast<char*>("-c"), const_cast<char*>(text), nullptr};
    pid_t child;
    int error = posix_spawnp(&child, program, nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (error == 0) {
        int status;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    sigaction(SIGINT, &old_interrupt, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return error;
}

}  // namespace

int host_run_command(const char* text) {
    host_restore();
    int error = spawn_command(text);
    host_reenter_raw();
    return error;
}
