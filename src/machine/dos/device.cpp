// quirn's device layer: the DOS direct console over the host terminal. Keys
// come as DOS character codes, an extended key as two successive codes (0,
// then its scan code), and characters are shown as the direct console output
// service shows them.
#include "machine/device.h"

#include "machine/host_terminal.h"

namespace {

constexpr int END_OF_INPUT = -1;
constexpr int NO_KEY = 0;
constexpr int NO_SCAN = -1;
// The end of the input, as GET-KEY sees it: DOS's end-of-file mark.
constexpr int CTRL_Z = 26;
// The direct console service takes this code as a request to read a key,
// so it never reaches the screen.
constexpr int UNSHOWN_CODE = 255;

// The second code of an extended key whose 0 has been handed out.
int pending_scan = NO_SCAN;

int dos_code(const HostKey& key) {
    if (key.ch != 0)
        return key.ch & 0xFF;
    pending_scan = key.scan;
    return 0;
}

int take_pending_scan() {
    int scan = pending_scan;
    pending_scan = NO_SCAN;
    return scan;
}

}  // namespace

int read_key() {
    if (pending_scan != NO_SCAN)
        return take_pending_scan();
    HostKey key;
    if (!host_wait_key(&key))
        return END_OF_INPUT;
    return dos_code(key);
}

int poll_key() {
    if (pending_scan != NO_SCAN)
        return take_pending_scan();
    HostKey key;
    if (!host_poll_key(&key))
        return NO_KEY;
    return dos_code(key);
}

void write_console_char(int c) {
    c &= 0xFF;
    if (c != UNSHOWN_CODE)
        host_put(static_cast<char>(c));
}

int get_key_code() {
    int code = read_key();
    return code == END_OF_INPUT ? CTRL_Z : code;
}

void device_start() { host_open(); }

void device_finish() { host_restore(); }

// quirn has no options of its own.
bool device_option(const char*) { return false; }

const char* device_usage() { return ""; }

void register_device_builtins() {}
