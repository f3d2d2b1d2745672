// The Linux terminal's session: what standard input and output are, the
// input terminal's raw mode (put back at exit, on fatal signals, on
// suspend and around DOS commands, raw again on continue), and the signals
// a terminal session meets: SIGINT as the Ctrl-C break key, suspension,
// resize, a closed output pipe, and the fatal ones.
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include "core/hooks.h"
#include "host/charset.h"
#include "host/host_terminal.h"
#include "host/terminal_input.h"
#include "host/terminal_output.h"
#include "host/terminal_session.h"

bool terminal_input_tty = false;
bool terminal_output_tty = false;
bool terminal_utf8_input = false;

volatile sig_atomic_t terminal_break_requested = 0;
volatile sig_atomic_t terminal_continued = 0;
volatile sig_atomic_t terminal_changed = 0;

namespace {

// The terminal's interrupt key, while Ctrl-C is one: Ctrl-C.
constexpr cc_t INTERRUPT_KEY = 3;

constexpr int FATAL_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The locale's character set is UTF-8 at the output terminal: the PC's
// characters are shown as Unicode.
bool utf8_output = false;

termios saved_modes;
termios raw_modes;
// raw_wanted: the program is between host_open (or host_reenter_raw) and
// host_restore; raw_active: the terminal is in raw mode right now. They
// differ while the program is suspended.
volatile sig_atomic_t raw_wanted = 0;
volatile sig_atomic_t raw_active = 0;

// The functions run before a wait for a key (host_set_wake_hooks) and a
// full-screen display's part in giving the terminal back and taking it
// again (host_set_display_hooks); null when there are none.
void (*continued_hook)();
void (*changed_hook)();
void (*display_leave)();
void (*display_enter)();

struct sigaction previous_actions[NSIG];

// The stack the fatal-signal handler runs on, so that it still runs when
// the program's own stack has overflowed.
constexpr size_t SIGNAL_STACK_SIZE = 64 * 1024;
alignas(16) unsigned char signal_stack[SIGNAL_STACK_SIZE];

// ---------------------------------------------------------------------------
// Terminal modes

void set_modes(const termios* modes) {
    while (tcsetattr(TERMINAL_INPUT_FD, TCSANOW, modes) != 0 && errno == EINTR) {
    }
}

// Raw mode: every key a byte, no echo, no flow control. With interrupt_key,
// Ctrl-C stays the terminal's interrupt key (and the only signal key): it
// reaches the program as SIGINT, which it takes as the Ctrl-C break key.
// Programs that sit between the user and QUIRN's terminal copy its signal
// keys to the user's terminal, some (rlwrap) only after the next key is
// typed, so a Ctrl-C that is a plain byte here is lost on its way the first
// time. Without interrupt_key Ctrl-C is the byte 3, as every other key.
void make_raw_modes(bool interrupt_key) {
    raw_modes = saved_modes;
    raw_modes.c_lflag &= ~(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    raw_modes.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    raw_modes.c_cc[VMIN] = 1;
    raw_modes.c_cc[VTIME] = 0;
    if (!interrupt_key) return;
    // NOFLSH: the output already written is shown, and the program itself
    // throws away the keys typed ahead when it takes the break key.
    raw_modes.c_lflag |= ISIG | NOFLSH;
    raw_modes.c_cc[VINTR] = INTERRUPT_KEY;
    raw_modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    raw_modes.c_cc[VSUSP] = _POSIX_VDISABLE;
}

void enter_raw_mode() {
    set_modes(&raw_modes);
    raw_active = 1;
}

// Safe in a signal handler: tcsetattr is async-signal-safe.
void leave_raw_mode() {
    if (raw_active) {
        set_modes(&saved_modes);
        raw_active = 0;
    }
}

// ---------------------------------------------------------------------------
// Signals

// A fatal signal: show what was written so far, put the terminal back, then
// let the signal take the action it had before (normally the default one).
void on_fatal_signal(int sig, siginfo_t* info, void*) {
    terminal_output_write_at_fault();
    hooks.flush_open_files();
    if (display_leave) display_leave();
    leave_raw_mode();
    sigaction(sig, &previous_actions[sig], nullptr);
    // A fault raised by an instruction happens again when the handler
    // returns, and then reaches the previous action with its own details.
    bool fault = sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL;
    if (!(fault && info->si_code > 0)) raise(sig);
}

// Suspend: the terminal goes back to normal while the program is stopped.
// The output buffer is left alone: the interrupted code may be filling it.
void on_suspend_signal(int) {
    int saved_errno = errno;
    if (display_leave) display_leave();
    leave_raw_mode();
    raise(SIGSTOP);
    errno = saved_errno;
}

void on_continue_signal(int) {
    int saved_errno = errno;
    if (raw_wanted && !raw_active) enter_raw_mode();
    if (display_enter) display_enter();
    terminal_continued = 1;
    errno = saved_errno;
}

// SIGINT at the terminal: the break-key poll, or the wait for a key, takes
// it as Ctrl-C. Nothing else may happen here: the interpreter is somewhere
// in the middle of its work.
void on_interrupt_signal(int) { terminal_break_requested = 1; }

void on_resize_signal(int) { terminal_changed = 1; }

// A closed output pipe shows up as a failed write; the signal is caught
// (rather than ignored) so the programs DOS starts get the default action.
void on_broken_pipe(int) {}

// restart: system calls the signal interrupts carry on; otherwise a wait
// for a key returns, so that the program can act on the signal.
void install_handler(int sig, void (*handler)(int), bool restart) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = restart ? SA_RESTART : 0;
    sigaction(sig, &action, nullptr);
}

bool ignored_at_start(int sig) {
    struct sigaction current;
    sigaction(sig, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

// One is kept if the run-time already has one (a sanitizer's).
void install_signal_stack() {
    stack_t current;
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    stack_t ours{};
    ours.ss_sp = signal_stack;
    ours.ss_size = sizeof signal_stack;
    sigaltstack(&ours, nullptr);
}

// Signals that were ignored when the program started (a background job, or
// nohup) stay ignored.
void install_fatal_handlers() {
    install_signal_stack();
    for (int sig : FATAL_SIGNALS) {
        if (ignored_at_start(sig)) continue;
        struct sigaction action {};
        action.sa_sigaction = on_fatal_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigaction(sig, &action, &previous_actions[sig]);
    }
}

// The locale's character set, asked of the environment (LC_ALL, LC_CTYPE,
// LANG) and then set back to "C", so that nothing else in the program
// changes with the locale.
bool locale_is_utf8() {
    if (!std::setlocale(LC_CTYPE, "")) return false;
    bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, "C");
    return utf8;
}

void restore_at_exit() {
    terminal_output_exiting();
    host_restore();
}

}  // namespace

void terminal_run_wake_hooks() {
    if (terminal_continued) {
        terminal_continued = 0;
        if (continued_hook) continued_hook();
    }
    if (terminal_changed) {
        terminal_changed = 0;
        if (changed_hook) changed_hook();
    }
}

// ---------------------------------------------------------------------------
// Opening and restoring

void host_open(bool interactive) {
    terminal_input_tty =
        interactive && isatty(TERMINAL_INPUT_FD) && tcgetattr(TERMINAL_INPUT_FD, &saved_modes) == 0;
    terminal_output_tty = isatty(TERMINAL_OUTPUT_FD);
    bool utf8 = (terminal_input_tty || terminal_output_tty) && locale_is_utf8();
    terminal_utf8_input = terminal_input_tty && utf8;
    utf8_output = terminal_output_tty && utf8;
    terminal_input_open();
    install_handler(SIGPIPE, on_broken_pipe, true);
    install_fatal_handlers();
    if (terminal_input_tty) {
        // Ctrl-C is an interrupt key only when the output is the terminal
        // too: with the output a pipe, the program at its other end, in the
        // same job, would be interrupted as well.
        bool interrupt_key = terminal_output_tty && !ignored_at_start(SIGINT);
        make_raw_modes(interrupt_key);
        install_handler(SIGTSTP, on_suspend_signal, false);
        install_handler(SIGCONT, on_continue_signal, false);
        if (!ignored_at_start(SIGINT)) install_handler(SIGINT, on_interrupt_signal, false);
        raw_wanted = 1;
        enter_raw_mode();
    }
    if (terminal_output_tty) install_handler(SIGWINCH, on_resize_signal, false);
    atexit(restore_at_exit);
}

void host_restore() {
    host_flush();
    terminal_input_close();
    if (display_leave) display_leave();
    raw_wanted = 0;
    leave_raw_mode();
}

void host_reenter_raw() {
    if (display_enter) display_enter();
    if (!terminal_input_tty) return;
    raw_wanted = 1;
    enter_raw_mode();
}

void host_set_display_hooks(void (*leave)(), void (*enter)()) {
    display_leave = leave;
    display_enter = enter;
}

void host_set_wake_hooks(void (*on_continued)(), void (*on_changed)()) {
    continued_hook = on_continued;
    changed_hook = on_changed;
}

bool host_input_is_tty() { return terminal_input_tty; }
bool host_output_is_tty() { return terminal_output_tty; }
bool host_output_is_utf8() { return utf8_output || (utf8_text && !terminal_output_tty); }

// The Linux terminal is drawn on by quirnpc's own renderer.
bool host_shows_screen() { return false; }
void host_show_screen(const HostScreen&) {}
