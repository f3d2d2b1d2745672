// A host layer for running the interpreter inside a fuzzer: no terminal, no
// file descriptors. The keys are the bytes of the current input, served once
// and then "input ended"; the screen is a sink. Every break-key poll counts
// against a budget; the poll that spends it answers Ctrl-C (one key, taken
// like a real one) and the input ends there, so an endless loop ends
// through the ordinary break-key path.
#include "fake_host.h"

#include <cstdio>

#include "console/device.h"
#include "host/host_terminal.h"

namespace {

constexpr int END_OF_INPUT = -1;
constexpr int NO_KEY = 0;
constexpr int KEY_CTRL_C = 3;
constexpr int KEY_CTRL_Z = 26;
constexpr int NO_SCAN = -1;

struct FakeHost {
    const unsigned char* input;
    size_t size;
    size_t next;
    long polls_left;
    long polls_done;
    int planned_key;  // a key that poll number `planned_at` finds, or 0
    long planned_at;
    bool after_return;  // a line feed right after a carriage return is dropped
    int pending_scan;   // the second code of a key whose 0 was handed out
    bool echo;          // copy the screen to standard error (replaying by hand)
};
FakeHost host;

}  // namespace

void fake_host_begin(const unsigned char* input, size_t size, long poll_budget) {
    host.input = input;
    host.size = size;
    host.next = 0;
    host.polls_left = poll_budget;
    host.polls_done = 0;
    host.planned_key = NO_KEY;
    host.after_return = false;
    host.pending_scan = NO_SCAN;
}

void fake_host_plan_key(int key, long at) {
    host.planned_key = key;
    host.planned_at = at;
}

void fake_host_set_echo(bool on) { host.echo = on; }

bool fake_host_budget_spent() { return host.polls_left <= 0; }

// The bytes become keys as they do from a pipe.
static bool next_stream_key(HostKey* key) {
    for (;;) {
        if (host.next >= host.size || fake_host_budget_spent()) return false;
        if (key_of_plain_byte(host.input[host.next++], &host.after_return, key)) return true;
    }
}

// ---- The host terminal, reduced to nothing -------------------------------

void host_open(bool) {}
void host_restore() {}
void host_reenter_raw() {}
void host_set_display_hooks(void (*)(), void (*)()) {}
void host_set_wake_hooks(void (*)(), void (*)()) {}
bool host_input_is_tty() { return false; }
bool host_output_is_tty() { return false; }
bool host_output_is_utf8() { return false; }
void host_ask_device_attributes() {}
bool host_terminal_has_sixel() { return false; }

bool host_wait_key(HostKey* key) { return next_stream_key(key); }

void host_gather_keys() {}

// Every check is due, so every check reaches poll_key and the budget: the
// countdown is always run out.
int host_poll_countdown = 0;
bool host_poll_clock() {
    host_poll_countdown = 0;
    return true;
}

static void echo_output(const char* data, size_t n) {
    if (host.echo) std::fwrite(data, 1, n, stderr);
}
HostOutput host_output = {echo_output, 0, {}};

void host_write(const char* data, size_t n) { host_output_write(&host_output, data, n); }

void host_flush() { host_output_flush(&host_output); }

// A fuzzer's input must not run commands.
int host_run_command(const char*) { return HOST_NO_INTERPRETER; }
bool host_shows_screen() { return false; }
void host_show_screen(const HostScreen&) {}

// ---- The device primitives -----------------------------------------------

// As quirn's DOS console gives keys: the line editor gets an extended key's
// 0 alone; GET-KEY gets the 0, then its scan code.
static int take_pending_scan() {
    int scan = host.pending_scan;
    host.pending_scan = NO_SCAN;
    return scan;
}

static int read_key() {
    if (host.pending_scan != NO_SCAN) return take_pending_scan();
    HostKey key;
    if (!host_wait_key(&key)) return END_OF_INPUT;
    return key.ch & 0xFF;
}

static int poll_key() {
    if (host.polls_left <= 0) return NO_KEY;
    if (--host.polls_left == 0) return KEY_CTRL_C;
    if (++host.polls_done == host.planned_at) return host.planned_key;
    return NO_KEY;
}

static void write_console_char(int c) { host_put(static_cast<char>(c & 0xFF)); }

static int get_key_code() {
    if (host.pending_scan != NO_SCAN) return take_pending_scan();
    HostKey key;
    if (!host_wait_key(&key)) return KEY_CTRL_Z;
    if (key.ch == 0) host.pending_scan = key.scan;
    return key.ch & 0xFF;
}

static void no_start(bool) {}
static bool finished() { return true; }
static bool no_option(const char*) { return false; }
static void no_builtins() {}
// As quirn: codes above 127 are characters.
constexpr int LAST_TEXT_KEY = 254;

const Device fake_device = {read_key, poll_key, write_console_char, get_key_code, LAST_TEXT_KEY,
                            no_start, finished, no_option,          "",           no_builtins};
