// The Linux process's standard input and output standing in for the PC
// keyboard and screen. At a terminal the input runs in raw mode (put back at
// exit, on fatal signals, on suspend and around DOS commands) and the escape
// sequences of function and cursor keys become PC scan codes; from a pipe or
// a file the bytes themselves are the keys, with every line end as Enter.
// Output is collected in one static buffer and written in blocks. The break
// keys are polled through a rate limit that reads a coarse clock, so the
// checks before every character and every 100 evaluations cost no system call.
#include "machine/host_terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "io/streams.h"

namespace {

constexpr int INPUT_FD = 0;
constexpr int OUTPUT_FD = 1;

constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_BACKSPACE = 8;
constexpr int TERMINAL_ERASE = 127;  // what a terminal's Backspace key sends
constexpr int NUL_KEY_SCAN = 3;      // the PC's NUL key (Ctrl-2): no character, scan 3

// PC scan codes of the extended keys.
constexpr int SCAN_F1 = 59;  // F1 to F10 are 59 to 68
constexpr int SCAN_F6 = 64;
constexpr int SCAN_F11 = 133;
constexpr int SCAN_F12 = 134;
constexpr int SCAN_HOME = 71;
constexpr int SCAN_UP = 72;
constexpr int SCAN_PAGE_UP = 73;
constexpr int SCAN_LEFT = 75;
constexpr int SCAN_RIGHT = 77;
constexpr int SCAN_END = 79;
constexpr int SCAN_DOWN = 80;
constexpr int SCAN_PAGE_DOWN = 81;
constexpr int SCAN_INSERT = 82;
constexpr int SCAN_DELETE = 83;
constexpr int SCAN_BACK_TAB = 15;

// How long the rest of an escape sequence may take to arrive after its ESC;
// with nothing more in that time the ESC was the Escape key itself.
constexpr int ESCAPE_WAIT_MS = 30;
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

constexpr int FATAL_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS,
                                 SIGFPE, SIGILL, SIGABRT};

bool input_tty = false;
bool output_tty = false;

// Input bytes read but not yet turned into keys.
unsigned char input[4096];
int input_pos = 0;
int input_len = 0;
bool input_ended = false;
// From a pipe: the last byte was a carriage return, so a line feed right
// after it is the same Enter.
bool line_feed_pending = false;

char output[8192];
size_t output_len = 0;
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
int checks_until_clock = 0;

// ---------------------------------------------------------------------------
// Terminal modes

void set_modes(const termios* modes) {
    while (tcsetattr(INPUT_FD, TCSANOW, modes) != 0 && errno == EINTR) {
    }
}

void make_raw_modes() {
    raw_modes = saved_modes;
    raw_modes.c_lflag &= ~(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    raw_modes.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
    raw_modes.c_cc[VMIN] = 1;
    raw_modes.c_cc[VTIME] = 0;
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
    if (output_lost || write_all(data, n))
        return;
    int error = errno;
    output_lost = true;
    int status = EXIT_BROKEN_PIPE;
    if (error != EPIPE) {
        report_lost_output("standard output", error);
        status = EXIT_OUTPUT_LOST;
    }
    if (exiting) {
        if (status != EXIT_BROKEN_PIPE)
            _exit(status);  // exit is under way: only the status can still change
        return;
    }
    if (int file_error = flush_open_files()) {
        report_lost_output("file", file_error);
        status = EXIT_OUTPUT_LOST;
    }
    exit(status);  // the exit handler puts the terminal back
}

// ---------------------------------------------------------------------------
// Signals

// A fatal signal: show what was written so far, put the terminal back, then
// let the signal take the action it had before (normally the default one).
void on_fatal_signal(int sig, siginfo_t* info, void*) {
    if (output_len > 0 && !output_lost)
        write_all(output, output_len);
    output_len = 0;
    flush_open_files();
    if (display_leave) display_leave();
    leave_raw_mode();
    sigaction(sig, &previous_actions[sig], nullptr);
    // A fault raised by an instruction happens again when the handler
    // returns, and then reaches the previous action with its own details.
    bool fault = sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL;
    if (!(fault && info->si_code > 0))
        raise(sig);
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
    if (raw_wanted && !raw_active)
        enter_raw_mode();
    if (display_enter) display_enter();
    errno = saved_errno;
}

// A closed output pipe shows up as a failed write; the signal is caught
// (rather than ignored) so the programs DOS starts get the default action.
void on_broken_pipe(int) {}

void install_handler(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

// One is kept if the run-time already has one (a sanitizer's).
void install_signal_stack() {
    stack_t current;
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
        return;
    stack_t ours {};
    ours.ss_sp = signal_stack;
    ours.ss_size = sizeof signal_stack;
    sigaltstack(&ours, nullptr);
}

// Signals that were ignored when the program started (a background job, or
// nohup) stay ignored.
void install_fatal_handlers() {
    install_signal_stack();
    for (int sig : FATAL_SIGNALS) {
        struct sigaction current;
        sigaction(sig, nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_sigaction = on_fatal_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigaction(sig, &action, &previous_actions[sig]);
    }
}

void restore_at_exit() {
    exiting = true;
    host_restore();
}

// ---------------------------------------------------------------------------
// Input

// Reads more input bytes. timeout_ms: -1 waits as long as it takes, 0 only
// takes what is already there. Answers 1 when bytes arrived, 0 when none
// came in time, -1 at the end of the input (end of file, hang-up, error).
int fill_input(int timeout_ms) {
    if (input_pos == input_len) {
        input_pos = input_len = 0;
    } else if (input_len == static_cast<int>(sizeof input)) {
        if (input_pos == 0)
            return 0;
        std::memmove(input, input + input_pos, input_len - input_pos);
        input_len -= input_pos;
        input_pos = 0;
    }
    for (;;) {
        if (timeout_ms >= 0) {
            pollfd wait_in = {INPUT_FD, POLLIN, 0};
            int ready = poll(&wait_in, 1, timeout_ms);
            if (ready == 0)
                return 0;
            if (ready < 0)
                return errno == EINTR ? 0 : -1;
        }
        ssize_t n = read(INPUT_FD, input + input_len, sizeof input - input_len);
        if (n > 0) {
            input_len += static_cast<int>(n);
            return 1;
        }
        if (n == 0)
            return -1;
        if (errno == EAGAIN) {
            if (timeout_ms == 0)
                return 0;
            pollfd wait_in = {INPUT_FD, POLLIN, 0};
            poll(&wait_in, 1, -1);
        } else if (errno != EINTR) {
            return -1;
        }
    }
}

// The byte at offset ahead of the next unread one, waiting briefly for it
// when it has not arrived yet; -1 when it does not come.
int peek_input(int ahead) {
    while (input_pos + ahead >= input_len) {
        if (fill_input(ESCAPE_WAIT_MS) <= 0)
            return -1;
    }
    return input[input_pos + ahead];
}

void set_key(HostKey* key, int ch, int scan) {
    key->ch = ch;
    key->scan = scan;
}

// The scan code of a key ending in a letter: ESC [ x, ESC O x, or with
// parameters such as ESC [ 1 ; 5 x (the modifiers are not kept).
int scan_of_letter(int final) {
    switch (final) {
    case 'A': return SCAN_UP;
    case 'B': return SCAN_DOWN;
    case 'C': return SCAN_RIGHT;
    case 'D': return SCAN_LEFT;
    case 'H': return SCAN_HOME;
    case 'F': return SCAN_END;
    case 'P': return SCAN_F1;
    case 'Q': return SCAN_F1 + 1;
    case 'R': return SCAN_F1 + 2;
    case 'S': return SCAN_F1 + 3;
    case 'Z': return SCAN_BACK_TAB;
    default: return 0;
    }
}

// The scan code of a key of the form ESC [ number ~ (xterm, vt220, linux).
int scan_of_number(int number) {
    switch (number) {
    case 1: case 7: return SCAN_HOME;
    case 2: return SCAN_INSERT;
    case 3: return SCAN_DELETE;
    case 4: case 8: return SCAN_END;
    case 5: return SCAN_PAGE_UP;
    case 6: return SCAN_PAGE_DOWN;
    case 11: case 12: case 13: case 14: case 15: return SCAN_F1 + number - 11;
    case 17: case 18: case 19: case 20: case 21: return SCAN_F6 + number - 17;
    case 23: return SCAN_F11;
    case 24: return SCAN_F12;
    default: return 0;
    }
}

bool is_final_byte(int b) { return b >= 0x40 && b <= 0x7E; }

// Measures the control sequence after ESC [ and finds its key. Answers the
// sequence's length in bytes, or 0 when it did not arrive in full; *scan is
// 0 for a sequence that is no key.
int read_control_sequence(int* scan) {
    int first = peek_input(2);
    if (first < 0)
        return 0;
    if (first == '[') {  // the linux console's F1 to F5: ESC [ [ A to E
        int letter = peek_input(3);
        if (letter < 0)
            return 0;
        *scan = letter >= 'A' && letter <= 'E' ? SCAN_F1 + letter - 'A' : 0;
        return 4;
    }
    int number = 0;
    bool in_first_number = true;
    for (int at = 2;; at++) {
        int b = at == 2 ? first : peek_input(at);
        if (b < 0)
            return 0;
        if (is_final_byte(b)) {
            *scan = b == '~' ? scan_of_number(number) : scan_of_letter(b);
            return at + 1;
        }
        if (b >= '0' && b <= '9' && in_first_number)
            number = number < 1000 ? number * 10 + (b - '0') : number;
        else
            in_first_number = false;
    }
}

// A key that begins with ESC. An ESC not followed soon by the rest of a
// sequence is the Escape key; a complete sequence that is no known key is
// dropped (false).
bool decode_escape(HostKey* key) {
    int introducer = peek_input(1);
    int length = 0;
    int scan = 0;
    if (introducer == 'O') {
        int letter = peek_input(2);
        if (letter >= 0) {
            length = 3;
            scan = scan_of_letter(letter);
        }
    } else if (introducer == '[') {
        length = read_control_sequence(&scan);
    }
    if (length == 0) {
        input_pos++;
        set_key(key, KEY_ESCAPE, 0);
        return true;
    }
    input_pos += length;
    if (scan == 0)
        return false;
    set_key(key, 0, scan);
    return true;
}

// Turns the next buffered terminal bytes into a key; false when they made
// none.
bool decode_terminal_key(HostKey* key) {
    int b = input[input_pos];
    if (b == KEY_ESCAPE)
        return decode_escape(key);
    input_pos++;
    if (b == 0)
        set_key(key, 0, NUL_KEY_SCAN);
    else if (b == TERMINAL_ERASE)
        set_key(key, KEY_BACKSPACE, 0);
    else
        set_key(key, b, 0);
    return true;
}

// The next buffered byte of a pipe or file as a key; false for the line
// feed of a CR LF pair.
bool decode_stream_key(HostKey* key) {
    int b = input[input_pos++];
    bool after_return = line_feed_pending;
    line_feed_pending = b == '\r';
    if (b == '\n' && after_return)
        return false;
    if (b == '\r' || b == '\n')
        set_key(key, KEY_ENTER, 0);
    else if (b == 0)
        set_key(key, 0, NUL_KEY_SCAN);
    else
        set_key(key, b, 0);
    return true;
}

// Unread input goes back to a standard input that is a file, so that a
// command started by DOS, or whatever runs after this program, reads on
// from the first byte not taken as a key.
void give_back_unread_input() {
    int unread = input_len - input_pos;
    if (unread > 0 && !input_tty && lseek(INPUT_FD, -unread, SEEK_CUR) >= 0)
        input_pos = input_len = 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening and restoring

void host_open() {
    input_tty = isatty(INPUT_FD) && tcgetattr(INPUT_FD, &saved_modes) == 0;
    output_tty = isatty(OUTPUT_FD);
    install_handler(SIGPIPE, on_broken_pipe);
    install_fatal_handlers();
    if (input_tty) {
        make_raw_modes();
        install_handler(SIGTSTP, on_suspend_signal);
        install_handler(SIGCONT, on_continue_signal);
        raw_wanted = 1;
        enter_raw_mode();
    }
    atexit(restore_at_exit);
}

void host_restore() {
    host_flush();
    if (display_leave) display_leave();
    give_back_unread_input();
    raw_wanted = 0;
    leave_raw_mode();
}

void host_reenter_raw() {
    if (display_enter) display_enter();
    if (!input_tty)
        return;
    raw_wanted = 1;
    enter_raw_mode();
}

void host_set_display_hooks(void (*leave)(), void (*enter)()) {
    display_leave = leave;
    display_enter = enter;
}

bool host_input_is_tty() { return input_tty; }
bool host_output_is_tty() { return output_tty; }

// ---------------------------------------------------------------------------
// Keys

bool host_wait_key(HostKey* key) {
    while (!input_ended) {
        if (input_pos == input_len) {
            host_flush();
            if (fill_input(-1) < 0) {
                input_ended = true;
                break;
            }
        }
        if (input_tty ? decode_terminal_key(key) : decode_stream_key(key))
            return true;
    }
    return false;
}

bool host_poll_key(HostKey* key) {
    if (!input_tty || input_ended)
        return false;
    if (input_pos == input_len) {
        int got = fill_input(0);
        if (got < 0)
            input_ended = true;
        if (got <= 0)
            return false;
    }
    return decode_terminal_key(key);
}

bool host_poll_due() {
    if (--checks_until_clock > 0)
        return false;
    checks_until_clock = CLOCK_STRIDE;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    long long now_ns = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    if (now_ns - last_poll_ns < POLL_INTERVAL_NS)
        return false;
    last_poll_ns = now_ns;
    if (output_tty)
        host_flush();
    return input_tty;
}

// ---------------------------------------------------------------------------
// Output

void host_write(const char* data, size_t n) {
    if (n == 1 && output_len < sizeof output) {  // the common case: one character
        output[output_len++] = *data;
        return;
    }
    if (output_len + n > sizeof output) {
        host_flush();
        if (n > sizeof output) {
            write_or_end(data, n);
            return;
        }
    }
    std::memcpy(output + output_len, data, n);
    output_len += n;
}

void host_flush() {
    size_t n = output_len;
    output_len = 0;
    if (n > 0)
        write_or_end(output, n);
}
