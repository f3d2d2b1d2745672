// The web build's host layer: the module's keys, console output, screen and
// commands go to the JavaScript object that runs it (the page's worker or
// the node runner), through the functions of web/host_library.js. Keys are
// the runner's: a person's keys as the PC gives them, or, from a pipe, bytes
// made keys by the pipe rules. Output is collected in one buffer and handed
// over when it is flushed. There is no terminal to put back, no signal and
// no command interpreter.
#include "host/host_terminal.h"

#include <cstring>

#include "host/charset.h"
#include "host/host_output.h"
#include "host/key_buffer.h"
#include "host/key_decoder.h"

// web/host_library.js
extern "C" {
int quirn_host_input_is_pipe();
int quirn_host_wait_key();
int quirn_host_poll_key();
double quirn_host_clock_ms();
void quirn_host_write(const char* data, size_t n);
void quirn_host_screen(const unsigned char* adapter, int mode, int color_select, int columns, int cursor_row,
                       int cursor_column);
}

namespace {

// What the runner's waitKey and pollKey answer for "no key" and "input ended".
constexpr int NO_RUNNER_KEY = -1;
constexpr int SCAN_SHIFT = 8;
constexpr int BYTE_MASK = 0xFF;
// Break-key polling interval, and how many poll checks pass between looks
// at the clock (each look is a call out to JavaScript). The clock counts
// whole milliseconds: a poll comes 3 to 4 ms after the last.
constexpr double POLL_INTERVAL_MS = 4.0;
constexpr int CLOCK_STRIDE = 16;

bool input_pipe = false;
// The runner's keys are a pipe of bytes (the node runner's standard input),
// and its output goes to standard output too.
bool runner_pipes = false;
bool input_ended = false;
// Piped bytes read ahead to see a whole key (a UTF-8 character under
// --utf8), whether the pipe ended while they were read, and the rules
// they are read by.
unsigned char ahead[UTF8_LONGEST];
int ahead_count = 0;
bool ahead_ended = false;
KeyDecoder pipe_decoder;
double last_poll_ms = 0;

// A key as the runner answers it: ch + 256 * scan.
void set_runner_key(int k, HostKey* key) {
    key->ch = k & BYTE_MASK;
    key->scan = k >> SCAN_SHIFT & BYTE_MASK;
}

// One more piped byte read ahead, or the end of the pipe noted.
void read_ahead() {
    int k = quirn_host_wait_key();
    if (k == NO_RUNNER_KEY)
        ahead_ended = true;
    else
        ahead[ahead_count++] = static_cast<unsigned char>(k & BYTE_MASK);
}

// The next key the piped bytes make, or false at the end of the pipe.
bool next_piped_key(HostKey* key) {
    for (;;) {
        KeyDecoding decoded = decode_key(&pipe_decoder, ahead, ahead_count, ahead_ended);
        if (decoded.outcome == KEY_DECODED_INCOMPLETE) {
            if (ahead_ended) return false;
            read_ahead();
            continue;
        }
        ahead_count -= decoded.consumed;
        std::memmove(ahead, ahead + decoded.consumed, static_cast<size_t>(ahead_count));
        if (decoded.outcome == KEY_DECODED) {
            *key = decoded.key;
            return true;
        }
    }
}

// The next key the runner gives, or false at the end of its input.
bool next_runner_key(HostKey* key) {
    if (input_pipe) return next_piped_key(key);
    int k = quirn_host_wait_key();
    if (k == NO_RUNNER_KEY) return false;
    set_runner_key(k, key);
    return true;
}

}  // namespace

void host_open(bool interactive) {
    runner_pipes = quirn_host_input_is_pipe();
    input_pipe = !interactive || runner_pipes;
    pipe_decoder = KeyDecoder{false, false, runner_pipes && utf8_text, false};
}
void host_restore() { host_flush(); }
void host_reenter_raw() {}
void host_set_display_hooks(void (*)(), void (*)()) {}
void host_set_wake_hooks(void (*)(), void (*)()) {}
// A person's keys come as a terminal's would; output is no terminal, so
// quirnpc draws nothing on it but passes its teletype text.
bool host_input_is_tty() { return !input_pipe; }
bool host_output_is_tty() { return false; }
// With --utf8 a runner's pipe takes UTF-8; the page's console shows the
// PC's bytes itself.
bool host_output_is_utf8() { return utf8_text && runner_pipes; }
bool host_terminal_has_sixel() { return false; }
void host_ask_device_attributes() {}

bool host_wait_key(HostKey* key) {
    if (key_buffer_take(key)) return true;
    host_flush();
    if (!input_ended && !next_runner_key(key)) input_ended = true;
    return !input_ended;
}

void host_gather_keys() {
    if (input_pipe || input_ended) return;
    while (key_buffer_has_room()) {
        int k = quirn_host_poll_key();
        if (k == NO_RUNNER_KEY) return;
        HostKey key;
        set_runner_key(k, &key);
        key_buffer_add(key);
    }
}

// The inline paths' state (host_terminal.h).
int host_poll_countdown = CLOCK_STRIDE;
HostOutput host_output = {quirn_host_write, 0, {}};

bool host_poll_clock() {
    host_poll_countdown = CLOCK_STRIDE;
    if (input_pipe) return false;
    double now = quirn_host_clock_ms();
    // A clock set back makes the poll due at once, and counts from there.
    if (now - last_poll_ms < POLL_INTERVAL_MS && now >= last_poll_ms) return false;
    last_poll_ms = now;
    return true;
}

void host_write(const char* data, size_t n) { host_output_write(&host_output, data, n); }

void host_flush() { host_output_flush(&host_output); }

int host_run_command(const char*) { return HOST_NO_INTERPRETER; }

bool host_shows_screen() { return !input_pipe; }

void host_show_screen(const HostScreen& s) {
    quirn_host_screen(s.adapter, s.mode, s.color_select, s.columns, s.cursor_row, s.cursor_column);
}
