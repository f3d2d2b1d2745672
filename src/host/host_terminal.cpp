// The Linux process's standard input and output standing in for the PC
// keyboard and screen. At a terminal the input runs in raw mode (put back at
// exit, on fatal signals, on suspend and around DOS commands), its bytes
// become keys by the key decoder's terminal rules (host/key_decoder.h) and
// SIGINT is the Ctrl-C break key; from a pipe or a file the bytes are keys
// by its pipe rules. DOS commands run with the shell named by COMSPEC.
// Output is collected in one static buffer and written in blocks. The break
// keys are polled through a rate limit that reads a coarse clock, so the
// checks before every character and every 100 evaluations cost no system call.
#include "host/host_terminal.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <langinfo.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "core/hooks.h"
#include "host/charset.h"
#include "host/host_output.h"
#include "host/key_buffer.h"
#include "host/key_decoder.h"

extern char** environ;

namespace {

constexpr int INPUT_FD = 0;
constexpr int OUTPUT_FD = 1;

constexpr int KEY_CTRL_C = 3;
constexpr int KEY_BELL = 7;
// How long the byte after an ESC may take to arrive; with nothing more in
// that time the ESC was the Escape key itself. Once a sequence has begun
// (ESC [ or ESC O), its end is waited for as long as it takes.
constexpr int ESCAPE_WAIT_MS = 30;
constexpr char DEVICE_ATTRIBUTES_QUERY[] = "\x1b[c";
// How long giving the terminal back waits for an answer still due, which
// would otherwise arrive as typing at the shell.
constexpr int LATE_ANSWER_WAIT_MS = 200;
// Break-key polling interval. The coarse clock ticks every few milliseconds,
// so this gives one real poll per tick or so.
constexpr long long POLL_INTERVAL_NS = 4'000'000;
// The clock is read on one poll check in this many: reading it costs a few
// nanoseconds even without a system call, as much as writing the character
// that the check precedes. Checks come before every character written and
// every 100 evaluations, so the stride delays a break key by microseconds.
constexpr int CLOCK_STRIDE = 16;

// The status of a run whose output pipe closed: what a shell reports for a
// filter that SIGPIPE ended, so pipelines and pipefail see the usual thing.
constexpr int EXIT_BROKEN_PIPE = 128 + SIGPIPE;

constexpr int FATAL_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

bool input_tty = false;
bool output_tty = false;
// The locale's character set is UTF-8: typed characters are decoded (at an
// interactive terminal) and the PC's characters shown as Unicode.
bool utf8_input = false;
bool utf8_output = false;
// The terminal has said, in its device attributes, that it shows sixels;
// a query for them has not been answered yet.
bool sixel_announced = false;
bool attributes_asked = false;

// Input bytes read but not yet turned into keys, and the rules they are
// read by. The buffer has room for the bytes of one read, and more than
// the longest key.
constexpr int INPUT_BUFFER_BYTES = 4096;
unsigned char input[INPUT_BUFFER_BYTES];
int input_pos = 0;
int input_len = 0;
bool input_ended = false;
KeyDecoder decoder;

void write_or_end(const char* data, size_t n);
// Standard output can no longer be written (a closed pipe): output is
// dropped and the run ends.
bool output_lost = false;
bool exiting = false;

termios saved_modes;
termios raw_modes;
// raw_wanted: the program is between host_open (or host_reenter_raw) and
// host_restore; raw_active: the terminal is in raw mode right now. They
// differ while the program is suspended.
volatile sig_atomic_t raw_wanted = 0;
volatile sig_atomic_t raw_active = 0;

// Set by signal handlers, taken in the program's normal course: a SIGINT
// at the terminal (the Ctrl-C break key), a continuation after a
// suspension, a change of the terminal's size (or the terminal's answer
// about its abilities, which the input brings).
volatile sig_atomic_t break_requested = 0;
volatile sig_atomic_t continued = 0;
volatile sig_atomic_t terminal_changed = 0;
void (*continued_hook)();
void (*changed_hook)();

struct sigaction previous_actions[NSIG];
// A full-screen display's part in giving the terminal back and taking it
// again (host_set_display_hooks); null when there is none.
void (*display_leave)();
void (*display_enter)();

// The stack the fatal-signal handler runs on, so that it still runs when
// the program's own stack has overflowed.
constexpr size_t SIGNAL_STACK_SIZE = 64 * 1024;
alignas(16) unsigned char signal_stack[SIGNAL_STACK_SIZE];

long long last_poll_ns = 0;

// ---------------------------------------------------------------------------
// Terminal modes

void set_modes(const termios* modes) {
    while (tcsetattr(INPUT_FD, TCSANOW, modes) != 0 && errno == EINTR) {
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
    raw_modes.c_cc[VINTR] = KEY_CTRL_C;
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
// Output

// Writes the whole block, riding out interruptions, short writes and a
// non-blocking descriptor. False when the output cannot be written.
bool write_all(const char* data, size_t n) {
    while (n > 0) {
        ssize_t done = write(OUTPUT_FD, data, n);
        if (done > 0) {
            data += done;
            n -= static_cast<size_t>(done);
        } else if (done < 0 && errno == EAGAIN) {
            pollfd wait_out = {OUTPUT_FD, POLLOUT, 0};
            poll(&wait_out, 1, -1);
        } else if (done == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Writes a block to standard output. When the reader of the output has gone
// (a pipe whose other end closed) the run ends without a word, as the usual
// filters do, with the status of a filter ended by SIGPIPE; any other
// failure (a full disk, an I/O error) ends it with one line on standard
// error and a failing status. Either way the files keep what was written to
// them.
void write_or_end(const char* data, size_t n) {
    if (output_lost || write_all(data, n)) return;
    int error = errno;
    output_lost = true;
    int status = EXIT_BROKEN_PIPE;
    if (error != EPIPE) {
        hooks.report_lost_output("standard output", error);
        status = EXIT_OUTPUT_LOST;
    }
    if (exiting) {
        if (status != EXIT_BROKEN_PIPE) _exit(status);  // exit is under way: only the status can still change
        return;
    }
    if (int file_error = hooks.flush_open_files()) {
        hooks.report_lost_output("file", file_error);
        status = EXIT_OUTPUT_LOST;
    }
    exit(status);  // the exit handler puts the terminal back
}

// ---------------------------------------------------------------------------
// Signals

// A fatal signal: show what was written so far, put the terminal back, then
// let the signal take the action it had before (normally the default one).
void on_fatal_signal(int sig, siginfo_t* info, void*) {
    if (host_output.length > 0 && !output_lost) write_all(host_output.bytes, host_output.length);
    host_output.length = 0;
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
    continued = 1;
    errno = saved_errno;
}

// SIGINT at the terminal: the break-key poll, or the wait for a key, takes
// it as Ctrl-C. Nothing else may happen here: the interpreter is somewhere
// in the middle of its work.
void on_interrupt_signal(int) { break_requested = 1; }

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
    exiting = true;
    host_restore();
}

// ---------------------------------------------------------------------------
// Input

// What fill_input found.
enum Fill { FILL_ARRIVED, FILL_NONE, FILL_INTERRUPTED, FILL_ENDED };

// Reads more input bytes. timeout_ms: -1 waits as long as it takes, 0 only
// takes what is already there. FILL_NONE when none came in time,
// FILL_INTERRUPTED when a signal came first, FILL_ENDED at the end of the
// input (end of file, hang-up, error).
Fill fill_input(int timeout_ms) {
    if (input_pos == input_len) {
        input_pos = input_len = 0;
    } else if (input_len == INPUT_BUFFER_BYTES) {
        if (input_pos == 0) return FILL_NONE;
        std::memmove(input, input + input_pos, input_len - input_pos);
        input_len -= input_pos;
        input_pos = 0;
    }
    for (;;) {
        if (timeout_ms >= 0) {
            pollfd wait_in = {INPUT_FD, POLLIN, 0};
            int ready = poll(&wait_in, 1, timeout_ms);
            if (ready == 0) return FILL_NONE;
            if (ready < 0) return errno == EINTR ? FILL_INTERRUPTED : FILL_ENDED;
        }
        ssize_t n = read(INPUT_FD, input + input_len, INPUT_BUFFER_BYTES - input_len);
        if (n > 0) {
            input_len += static_cast<int>(n);
            return FILL_ARRIVED;
        }
        if (n == 0) return FILL_ENDED;
        if (errno == EINTR) return FILL_INTERRUPTED;
        if (errno != EAGAIN) return FILL_ENDED;
        if (timeout_ms == 0) return FILL_NONE;
        pollfd wait_in = {INPUT_FD, POLLIN, 0};
        poll(&wait_in, 1, -1);
    }
}

void note_device_attributes(bool sixel) {
    attributes_asked = false;
    if (sixel && !sixel_announced) {
        sixel_announced = true;
        terminal_changed = 1;
    }
}

// The next key of the bytes read, its bytes taken: the bell rung for a
// typed character that is refused, the terminal's device attributes noted.
// `ended`: no more bytes follow these (key_decoder.h).
KeyDecoding next_key(HostKey* key, bool ended) {
    KeyDecoding decoded = decode_key(&decoder, input + input_pos, input_len - input_pos, ended);
    input_pos += decoded.consumed;
    if (decoded.outcome == KEY_DECODED) *key = decoded.key;
    if (decoded.outcome == KEY_DECODED_REFUSED) host_put(KEY_BELL);
    if (decoded.outcome == KEY_DECODED_ATTRIBUTES) note_device_attributes(decoded.sixel);
    return decoded;
}

// Every key typed ahead, wherever it waits: in the keyboard buffer, among
// the bytes read, or at the terminal.
void discard_typed_ahead() {
    key_buffer_discard();
    input_pos = input_len = 0;
    decoder.after_return = false;
    if (input_tty) tcflush(INPUT_FD, TCIFLUSH);
}

// A SIGINT waiting to be taken, as the Ctrl-C key: an abort, so the keys
// typed ahead go with it.
bool take_break_request(HostKey* key) {
    if (!break_requested) return false;
    break_requested = 0;
    discard_typed_ahead();
    *key = HostKey{KEY_CTRL_C, 0};
    return true;
}

// Decodes the buffered bytes, and reads what more is waiting without
// blocking, into the keyboard buffer while it has room. An incomplete key
// stays in the byte buffer for a later gathering or wait to finish.
void gather_waiting_keys() {
    HostKey key;
    while (key_buffer_has_room()) {
        KeyDecoding decoded = next_key(&key, false);
        if (decoded.outcome == KEY_DECODED) key_buffer_add(key);
        if (decoded.outcome != KEY_DECODED_INCOMPLETE) continue;
        Fill got = fill_input(0);
        if (got == FILL_ENDED) input_ended = true;
        if (got != FILL_ARRIVED) return;
    }
}

// Before a wait for a key: the hooks of what happened meanwhile.
void run_wake_hooks() {
    if (continued) {
        continued = 0;
        if (continued_hook) continued_hook();
    }
    if (terminal_changed) {
        terminal_changed = 0;
        if (changed_hook) changed_hook();
    }
}

// The answer to a device attributes query that has not come yet, taken
// before the terminal is given back; keys decoded meanwhile go to the
// keyboard buffer (while it has room) for when the program reads again.
void take_late_answer() {
    HostKey key;
    while (attributes_asked && input_tty) {
        KeyDecoding decoded = next_key(&key, false);
        if (decoded.outcome == KEY_DECODED) key_buffer_add(key);
        if (decoded.outcome != KEY_DECODED_INCOMPLETE) continue;
        if (fill_input(LATE_ANSWER_WAIT_MS) != FILL_ARRIVED) break;
    }
    attributes_asked = false;
}

// At the end of a pipe, the bytes of a UTF-8 character cut off by it
// (under --utf8) are keys by themselves. At a terminal what is left when it
// hangs up is no key.
bool take_last_piped_key(HostKey* key) { return !input_tty && next_key(key, true).outcome == KEY_DECODED; }

// Unread input goes back to a standard input that is a file, so that a
// command started by DOS, or whatever runs after this program, reads on
// from the first byte not taken as a key.
void give_back_unread_input() {
    int unread = input_len - input_pos;
    if (unread > 0 && !input_tty && lseek(INPUT_FD, -unread, SEEK_CUR) >= 0) input_pos = input_len = 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening and restoring

void host_open(bool interactive) {
    input_tty = interactive && isatty(INPUT_FD) && tcgetattr(INPUT_FD, &saved_modes) == 0;
    output_tty = isatty(OUTPUT_FD);
    bool utf8 = (input_tty || output_tty) && locale_is_utf8();
    utf8_input = input_tty && utf8;
    utf8_output = output_tty && utf8;
    decoder = KeyDecoder{input_tty, utf8_input, utf8_text, false};
    install_handler(SIGPIPE, on_broken_pipe, true);
    install_fatal_handlers();
    if (input_tty) {
        // Ctrl-C is an interrupt key only when the output is the terminal
        // too: with the output a pipe, the program at its other end, in the
        // same job, would be interrupted as well.
        bool interrupt_key = output_tty && !ignored_at_start(SIGINT);
        make_raw_modes(interrupt_key);
        install_handler(SIGTSTP, on_suspend_signal, false);
        install_handler(SIGCONT, on_continue_signal, false);
        if (!ignored_at_start(SIGINT)) install_handler(SIGINT, on_interrupt_signal, false);
        raw_wanted = 1;
        enter_raw_mode();
    }
    if (output_tty) install_handler(SIGWINCH, on_resize_signal, false);
    atexit(restore_at_exit);
}

void host_restore() {
    host_flush();
    take_late_answer();
    if (display_leave) display_leave();
    give_back_unread_input();
    raw_wanted = 0;
    leave_raw_mode();
}

void host_reenter_raw() {
    if (display_enter) display_enter();
    if (!input_tty) return;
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

bool host_input_is_tty() { return input_tty; }
bool host_output_is_tty() { return output_tty; }
bool host_output_is_utf8() { return utf8_output || (utf8_text && !output_tty); }
void host_ask_device_attributes() {
    if (!input_tty) return;
    host_write(DEVICE_ATTRIBUTES_QUERY, sizeof DEVICE_ATTRIBUTES_QUERY - 1);
    attributes_asked = true;
}

bool host_terminal_has_sixel() { return sixel_announced; }

// ---------------------------------------------------------------------------
// Keys

bool host_wait_key(HostKey* key) {
    // A suspension or resize while the program computed needs no action now.
    continued = 0;
    terminal_changed = 0;
    if (!break_requested && key_buffer_take(key)) return true;
    while (!input_ended) {
        if (take_break_request(key)) return true;
        KeyDecoding decoded = next_key(key, false);
        if (decoded.outcome == KEY_DECODED) return true;
        if (decoded.outcome != KEY_DECODED_INCOMPLETE) continue;
        run_wake_hooks();
        host_flush();
        switch (fill_input(decoded.lone_escape ? ESCAPE_WAIT_MS : -1)) {
            case FILL_ARRIVED: break;
            case FILL_NONE:  // only after a lone ESC: it was the Escape key
                if (next_key(key, true).outcome == KEY_DECODED) return true;
                break;
            case FILL_INTERRUPTED:  // a signal: its hook runs before the next wait
                break;
            case FILL_ENDED: input_ended = true; break;
        }
    }
    return take_last_piped_key(key);
}

void host_gather_keys() {
    HostKey key;
    if (take_break_request(&key)) key_buffer_add(key);
    if (input_tty && !input_ended) gather_waiting_keys();
}

bool host_poll_clock() {
    host_poll_countdown = CLOCK_STRIDE;
    if (break_requested) return true;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    long long now_ns = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    if (now_ns - last_poll_ns < POLL_INTERVAL_NS) return false;
    last_poll_ns = now_ns;
    if (output_tty) host_flush();
    return input_tty;
}

// ---------------------------------------------------------------------------
// Output

// The inline paths' state (host_terminal.h): the first poll looks at the
// clock at once.
int host_poll_countdown = 0;
HostOutput host_output = {write_or_end, 0, {}};

void host_write(const char* data, size_t n) { host_output_write(&host_output, data, n); }

void host_flush() { host_output_flush(&host_output); }

// ---------------------------------------------------------------------------
// Commands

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

// The Linux terminal is drawn on by quirnpc's own renderer.
bool host_shows_screen() { return false; }
void host_show_screen(const HostScreen&) {}
