// The DOS and GET-KEY built-ins of both builds: running a command through the
// command interpreter with the terminal in its normal mode, and reading one
// key without echo.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/store.h"
#include "core/system_symbols.h"
#include "lib/args.h"
#include "machine/commands.h"
#include "machine/console.h"
#include "machine/device.h"
#include "machine/host_terminal.h"

extern char** environ;

namespace {

// The part of a DOS command's text that fits the interpreter's command line.
constexpr size_t DOS_COMMAND_MAX = 123;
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
int run_command(const char* text) {
    struct sigaction ignore {}, old_interrupt, old_quit;
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_interrupt);
    sigaction(SIGQUIT, &ignore, &old_quit);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (old_interrupt.sa_handler != SIG_IGN)
        sigaddset(&defaults, SIGINT);
    if (old_quit.sa_handler != SIG_IGN)
        sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const char* program = command_interpreter();
    char* argv[] = {const_cast<char*>(program), const_cast<char*>("-c"),
                    const_cast<char*>(text), nullptr};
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

Ref bi_dos(Ref args) {
    Ref command = next_arg_of_type(STRING, &args);
    check_no_more_args(args);
    char text[DOS_COMMAND_MAX + 1];
    size_t length = strnlen(string_text(command), DOS_COMMAND_MAX);
    std::memcpy(text, string_text(command), length);
    text[length] = '\0';

    console_flush();
    host_restore();
    int error = run_command(text);
    host_reenter_raw();
    return error == 0 ? s_t : make_fixnum(error);
}

Ref bi_get_key(Ref args) {
    check_no_more_args(args);
    console_flush();
    return make_fixnum(get_key_code());
}
