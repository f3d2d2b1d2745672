// quirn's device layer: the DOS direct console over the host terminal. Keys
// come as DOS character codes, an extended key as two successive codes (0,
// then its scan code), and characters are shown as the direct console output
// service shows them; at a UTF-8 terminal the PC's characters 128-255 as
// their Unicode glyphs.
#include "dos/device.h"

#include "console/console.h"
#include "host/charset.h"
#include "host/host_terminal.h"
#include "host/key_buffer.h"

namespace {

constexpr int END_OF_INPUT = -1;
constexpr int NO_KEY = 0;
constexpr int NO_SCAN = -1;
// The end of the input, as GET-KEY sees it: DOS's end-of-file mark.
constexpr int CTRL_Z = 26;
// The direct console service takes this code as a request to read a key,
// so it never reaches the screen.
constexpr int UNSHOWN_CODE = 255;

// The second code of an extended key whose 0 GET-KEY has handed out.
int pending_scan = NO_SCAN;

int dos_code(const HostKey& key) { return key.ch & 0xFF; }

int take_pending_scan() {
    int scan = pending_scan;
    pending_scan = NO_SCAN;
    return scan;
}

}  // namespace

// The line editor's keys. An extended key gives it its 0 alone: the editor
// throws the line away at that code, and the scan code goes with the line
// rather than arriving as a typed character (the up arrow's 72 is "H").
static int read_key() {
    if (pending_scan != NO_SCAN) return take_pending_scan();
    HostKey key;
    if (!host_wait_key(&key)) return END_OF_INPUT;
    return dos_code(key);
}

// Only a break key is taken by the poll; every other key waits in the
// keyboard buffer for the line editor and GET-KEY.
static int poll_key() {
    host_gather_keys();
    HostKey key;
    return key_buffer_take_break_key(&key) ? dos_code(key) : NO_KEY;
}

// A character 128-255 at a UTF-8 terminal: the UTF-8 of its glyph. Out of
// line, so that the plain character makes no frame.
[[gnu::noinline]] static void write_glyph_as_utf8(int c) {
    char bytes[UTF8_MAX_BYTES];
    host_write(bytes, utf8_encode(cp437_unicode[c], bytes));
}

static void write_console_char(int c) {
    c &= 0xFF;
    if (c == UNSHOWN_CODE) return;
    if (c < 0x80 || !host_output_is_utf8())
        host_put(static_cast<char>(c));
    else
        write_glyph_as_utf8(c);
}

// GET-KEY sees an extended key as DOS gives it: 0, then the scan code on
// the next call.
static int get_key_code() {
    if (pending_scan != NO_SCAN) return take_pending_scan();
    HostKey key;
    if (!host_wait_key(&key)) return CTRL_Z;
    if (key.ch == 0) pending_scan = key.scan;
    return dos_code(key);
}

static void device_start(bool interactive) {
    host_open(interactive);
    host_set_wake_hooks(console_retype_line, nullptr);
}

static bool device_finish() {
    host_restore();
    return true;
}

// quirn has no options of its own.
static bool no_option(const char*) { return false; }

static void no_builtins() {}

// Keys above 127 can only be characters here (an extended key arrives as 0
// and its scan code), so the line editor takes them as text, all but 255,
// which the direct console never shows.
constexpr int LAST_TEXT_KEY = 254;

const Device dos_device = {read_key,     poll_key,      write_console_char, get_key_code, LAST_TEXT_KEY,
                           device_start, device_finish, no_option,          "",           no_builtins};
