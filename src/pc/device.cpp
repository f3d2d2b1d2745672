// quirnpc's device layer: the PC BIOS keyboard over the host terminal, and
// console output through the BIOS video services of the emulated display,
// which the renderer shows on the terminal (or passes on as plain text).
// Also the build's own command-line option, --screen-png=FILE, and the
// screen-editing and graphics built-ins.
#include "pc/device.h"

#include <cstdio>
#include <cstring>

#include "core/builtins.h"
#include "host/host_terminal.h"
#include "host/key_buffer.h"
#include "pc/graphics.h"
#include "pc/pc_builtins.h"
#include "pc/png.h"
#include "pc/renderer.h"
#include "pc/screen.h"
#include "pc/video.h"

namespace {

constexpr int END_OF_INPUT = -1;
constexpr int NO_KEY = 0;
// The end of the input, as GET-KEY sees it: DOS's end-of-file mark.
constexpr int CTRL_Z = 26;

// The key translation of the BIOS keyboard word.
constexpr int NO_KEY_CODE = -2;
constexpr int NUL_KEY_SCAN = 3;
constexpr int NUL_KEY_CODE = 0;
constexpr int EXTENDED_KEY_BASE = 128;

// Register values of the console's BIOS calls.
constexpr uint16_t AX_WRITE_CELL = 0x0900;
constexpr uint16_t AX_TELETYPE = 0x0E00;
constexpr uint16_t CELL_COUNT_ONE = 1;
constexpr int FIRST_PRINTABLE = 32;
constexpr int NEWLINE = 10;
constexpr int CARRIAGE_RETURN = 13;

constexpr char SCREEN_PNG_OPTION[] = "--screen-png=";
const char* screen_png_file = nullptr;

int translate_key(const HostKey& key) {
    if (key.ch != 0) return key.ch & 0xFF;
    if (key.scan == 0) return NO_KEY_CODE;
    if (key.scan == NUL_KEY_SCAN) return NUL_KEY_CODE;
    return EXTENDED_KEY_BASE + key.scan;
}

// The next key's full translation, or END_OF_INPUT. A person waiting at a
// terminal sees the screen up to date first.
int wait_for_key() {
    if (host_input_is_tty())
        renderer_refresh();
    else
        renderer_tick();
    HostKey key;
    if (!host_wait_key(&key)) return END_OF_INPUT;
    return translate_key(key);
}

void teletype(int c) { video_service(static_cast<uint16_t>(AX_TELETYPE | c), text_attribute, 0, 0); }

bool save_screen_image() {
    if (screen_png_file == nullptr || write_screen_png(screen_png_file)) return true;
    std::fprintf(stderr, "can't write screen image: %s\n", screen_png_file);
    return false;
}

}  // namespace

static int read_key() {
    int code = wait_for_key();
    return code == END_OF_INPUT ? END_OF_INPUT : code & 0xFF;
}

// Only a break key is taken by the poll; every other key waits in the
// keyboard buffer for the line editor and GET-KEY.
static int poll_key() {
    renderer_tick();
    host_gather_keys();
    HostKey key;
    return key_buffer_take_break_key(&key) ? translate_key(key) & 0xFF : NO_KEY;
}

// Printable characters are written with their attribute first; then the
// teletype service shows the character and moves the cursor. A newline is a
// carriage return and a line feed.
static void write_console_char(int c) {
    c &= 0xFF;
    if (c >= FIRST_PRINTABLE)
        video_service(static_cast<uint16_t>(AX_WRITE_CELL | c), text_attribute, CELL_COUNT_ONE, 0);
    if (c == NEWLINE) teletype(CARRIAGE_RETURN);
    teletype(c);
    renderer_console_char(c);
}

static int get_key_code() {
    int code = wait_for_key();
    return code == END_OF_INPUT ? CTRL_Z : code;
}

// quirnpc's codes above 127 are its extended keys (128 + scan code), so
// the line editor takes only ASCII as text; a character typed at a UTF-8
// terminal arrives as its code page 437 code and throws the line away like
// any extended key.
constexpr int LAST_TEXT_KEY = 126;

// The display starts as DOS leaves it: 80x25 colour text, cleared. A
// person waiting at the keyboard sees it drawn anew after a suspension or
// a change of the terminal's size.
static void device_start(bool interactive) {
    host_open(interactive);
    host_set_display_hooks(renderer_leave_screen, renderer_return_screen);
    host_set_wake_hooks(renderer_refresh, renderer_refresh);
    video_service(MODE_TEXT_80, 0, 0, 0);
    renderer_start();
}

static bool device_finish() {
    renderer_finish();
    bool saved = save_screen_image();
    host_restore();
    return saved;
}

static bool device_option(const char* arg) {
    size_t n = sizeof SCREEN_PNG_OPTION - 1;
    if (std::strncmp(arg, SCREEN_PNG_OPTION, n) != 0) return false;
    screen_png_file = arg + n;
    return true;
}

static void register_device_builtins() { define_builtins(PC_BUILTINS, PC_BUILTIN_COUNT); }

const Device pc_device = {read_key,
                          poll_key,
                          write_console_char,
                          get_key_code,
                          LAST_TEXT_KEY,
                          device_start,
                          device_finish,
                          device_option,
                          "  --screen-png=FILE  save the emulated screen as a PNG image in FILE at the end\n",
                          register_device_builtins};
