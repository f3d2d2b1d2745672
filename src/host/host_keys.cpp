// The keys that bytes make by themselves, as every host layer reads them
// from a pipe, a file or a terminal's plain characters.
#include "host/host_terminal.h"

namespace {

constexpr int KEY_ENTER = 13;
constexpr int NUL_KEY_SCAN = 3;  // the PC's NUL key (Ctrl-2): no character, scan 3

}  // namespace

bool key_of_plain_byte(int b, bool* after_return, HostKey* key) {
    bool follows_return = *after_return;
    *after_return = b == '\r';
    if (b == '\n' && follows_return) return false;
    key->scan = 0;
    if (b == '\r' || b == '\n')
        key->ch = KEY_ENTER;
    else if (b == 0) {
        key->ch = 0;
        key->scan = NUL_KEY_SCAN;
    } else
        key->ch = b;
    return true;
}
