// The Linux terminal's keys: standard input read into a buffer of bytes
// and turned into keys by the key decoder (host/key_decoder.h), waited for
// (an ESC alone waited on a moment longer, to tell the Escape key from the
// start of a sequence), gathered ahead into the keyboard buffer by the
// break-key poll, with a SIGINT taken as Ctrl-C; the terminal's answer
// about its device attributes taken out of the keys wherever it comes; and
// the poll's rate limit, which reads a coarse clock so that the checks
// before every character and every 100 evaluations cost no system call.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include "host/charset.h"
#include "host/host_terminal.h"
#include "host/key_buffer.h"
#include "host/key_decoder.h"
#include "host/terminal_input.h"
#include "host/terminal_session.h"

namespace {

// Room for the bytes of one read, and more than the longest key. The
// small-limits build's holds just the longest sequence the key decoder
// waits for (32 bytes: it drops one still unfinished there).
constexpr int INPUT_BUFFER_BYTES = small_limits ? 32 : 4096;
constexpr char KEY_BELL = 7;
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

// Input bytes read but not yet turned into keys, and the rules they are
// read by.
unsigned char input[INPUT_BUFFER_BYTES];
int input_pos = 0;
int input_len = 0;
bool input_ended = false;
KeyDecoder decoder;

// The terminal has said, in its device attributes, that it shows sixels;
// a query for them has not been answered yet.
bool sixel_announced = false;
bool attributes_asked = false;

long long last_poll_ns = 0;

// What fill_input found.
enum Fill { FILL_ARRIVED, FILL_NONE, FILL_INTERRUPTED, FILL_ENDED };

// Reads more input bytes. timeout_ms: -1 waits as long as it takes, 0 only
// takes what is already there; waiting_mask, when given, is the signal
// mask while it waits (the wake signals let in). FILL_NONE when none came in time,
// FILL_INTERRUPTED when a signal came first, FILL_ENDED at the end of the
// input (end of file, hang-up, error).
Fill fill_input(int timeout_ms, const sigset_t* waiting_mask) {
    if (input_pos == input_len) {
        input_pos = input_len = 0;
    } else if (input_len == INPUT_BUFFER_BYTES) {
        if (input_pos == 0) return FILL_NONE;
        std::memmove(input, input + input_pos, input_len - input_pos);
        input_len -= input_pos;
        input_pos = 0;
    }
    for (;;) {
        if (timeout_ms >= 0 || waiting_mask) {
            pollfd wait_in = {TERMINAL_INPUT_FD, POLLIN, 0};
            timespec timeout = {timeout_ms / 1000, (timeout_ms % 1000) * 1'000'000L};
            int ready = ppoll(&wait_in, 1, timeout_ms >= 0 ? &timeout : nullptr, waiting_mask);
            if (ready == 0) return FILL_NONE;
            if (ready < 0) return errno == EINTR ? FILL_INTERRUPTED : FILL_ENDED;
        }
        ssize_t n = read(TERMINAL_INPUT_FD, input + input_len, INPUT_BUFFER_BYTES - input_len);
        if (n > 0) {
            input_len += static_cast<int>(n);
            return FILL_ARRIVED;
        }
        if (n == 0) return FILL_ENDED;
        if (errno == EINTR) return FILL_INTERRUPTED;
        if (errno != EAGAIN) return FILL_ENDED;
        if (timeout_ms == 0) return FILL_NONE;
        pollfd wait_in = {TERMINAL_INPUT_FD, POLLIN, 0};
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
    if (terminal_input_tty) tcflush(TERMINAL_INPUT_FD, TCIFLUSH);
}

// A SIGINT waiting to be taken, as the Ctrl-C key: an abort, so the keys
// typed ahead go with it.
bool take_break_request(HostKey* key) {
    if (!terminal_break_requested) return false;
    terminal_break_requested = 0;
    discard_typed_ahead();
    *key = HostKey{KEY_BUFFER_CTRL_C, 0};
    return true;
}

// Decodes the bytes read into the keyboard buffer, and reads more as they
// come within timeout_ms, while `wanted` holds. An incomplete key stays
// among the bytes for a later gathering or wait to finish.
void queue_keys(int timeout_ms, bool (*wanted)()) {
    HostKey key;
    while (wanted()) {
        KeyDecoding decoded = next_key(&key, false);
        if (decoded.outcome == KEY_DECODED) key_buffer_add(key);
        if (decoded.outcome != KEY_DECODED_INCOMPLETE) continue;
        Fill got = fill_input(timeout_ms, nullptr);
        if (got == FILL_ENDED) input_ended = true;
        if (got != FILL_ARRIVED) return;
    }
}

// What is waiting already, without blocking.
void gather_waiting_keys() { queue_keys(0, key_buffer_has_room); }

bool answer_awaited() { return attributes_asked && terminal_input_tty && key_buffer_has_room(); }

// The answer to a device attributes query that has not come yet, taken
// before the terminal is given back; keys decoded meanwhile go to the
// keyboard buffer (while it has room) for when the program reads again.
void take_late_answer() {
    queue_keys(LATE_ANSWER_WAIT_MS, answer_awaited);
    attributes_asked = false;
}

// At the end of a pipe, the bytes of a UTF-8 character cut off by it
// (under --utf8) are keys by themselves. At a terminal what is left when it
// hangs up is no key.
bool take_last_piped_key(HostKey* key) {
    return !terminal_input_tty && next_key(key, true).outcome == KEY_DECODED;
}

}  // namespace

void terminal_input_open() {
    decoder = KeyDecoder{terminal_input_tty, terminal_utf8_input, utf8_text, false};
}

// Unread input goes back to a standard input that is a file, so that a
// command started by DOS, or whatever runs after this program, reads on
// from the first byte not taken as a key.
void terminal_input_close() {
    take_late_answer();
    int unread = input_len - input_pos;
    if (unread > 0 && !terminal_input_tty && lseek(TERMINAL_INPUT_FD, -unread, SEEK_CUR) >= 0)
        input_pos = input_len = 0;
}

void host_ask_device_attributes() {
    if (!terminal_input_tty) return;
    host_write(DEVICE_ATTRIBUTES_QUERY, sizeof DEVICE_ATTRIBUTES_QUERY - 1);
    attributes_asked = true;
}

bool host_terminal_has_sixel() { return sixel_announced; }

// The wait for a key, with the signals that wake it (SIGINT, SIGCONT,
// SIGWINCH) held off except while it blocks: one that comes after the
// wait's last look at its flags is then taken at once (ppoll lets it in
// and answers "interrupted"), never left waiting for the next key.
// A continuation or a change of the terminal (its size, its answer about
// sixels) that came before this wait began is acted on too: one that came
// while the echo of a key was being written, just before the wait, would
// otherwise leave the line or the screen as the shell or the old size left
// them. Acting on one that came during a computation writes the prompt or
// the screen once more, which shows the same.
static bool wait_key_waking_on(HostKey* key, const sigset_t* waiting_mask) {
    if (!terminal_break_requested && key_buffer_take(key)) return true;
    while (!input_ended) {
        if (take_break_request(key)) return true;
        KeyDecoding decoded = next_key(key, false);
        if (decoded.outcome == KEY_DECODED) return true;
        if (decoded.outcome != KEY_DECODED_INCOMPLETE) continue;
        terminal_run_wake_hooks();
        host_flush();
        switch (fill_input(decoded.lone_escape ? ESCAPE_WAIT_MS : -1, waiting_mask)) {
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

bool host_wait_key(HostKey* key) {
    sigset_t wake_signals, waiting_mask;
    sigemptyset(&wake_signals);
    sigaddset(&wake_signals, SIGINT);
    sigaddset(&wake_signals, SIGCONT);
    sigaddset(&wake_signals, SIGWINCH);
    pthread_sigmask(SIG_BLOCK, &wake_signals, &waiting_mask);
    bool got = wait_key_waking_on(key, &waiting_mask);
    pthread_sigmask(SIG_SETMASK, &waiting_mask, nullptr);
    return got;
}

void host_gather_keys() {
    HostKey key;
    if (take_break_request(&key)) key_buffer_add(key);
    if (terminal_input_tty && !input_ended) gather_waiting_keys();
}

// The inline path's state (host_terminal.h): the first poll looks at the
// clock at once.
int host_poll_countdown = 0;

bool host_poll_clock() {
    host_poll_countdown = CLOCK_STRIDE;
    if (terminal_break_requested) return true;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    long long now_ns = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    if (now_ns - last_poll_ns < POLL_INTERVAL_NS) return false;
    last_poll_ns = now_ns;
    if (terminal_output_tty) host_flush();
    return terminal_input_tty;
}
