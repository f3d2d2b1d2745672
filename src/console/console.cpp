// The console both builds share: the input line editor with its echo and
// editing keys, the prompt, console output with column tracking and the
// transcript copy, and the break keys.
#include "console/console.h"

#include <cstdio>

#include "console/device.h"
#include "console/transcript.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "host/host_terminal.h"
#include "io/streams.h"

// Key codes the line editor and the break-key poll act on.
enum : int {
    KEY_CTRL_B = 2,
    KEY_CTRL_C = 3,
    KEY_CTRL_D = 4,
    KEY_CTRL_G = 7,
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_CARRIAGE_RETURN = 13,
    KEY_CTRL_P = 16,
    KEY_CTRL_Z = 26,
    KEY_DEL = 127,
};
constexpr int TAB_WIDTH = 8;

// The line being typed, then delivered one character at a time.
struct ConsoleLine {
    unsigned char chars[CONSOLE_LINE_SIZE];
    int16_t start_columns[CONSOLE_LINE_SIZE];  // where each character's echo began
    int16_t count;                             // editing: characters typed; delivering: characters left
    int16_t next;                              // delivering: the next character
    int16_t column;                            // output column, 0 after a newline
};
static ConsoleLine line;
// The line editor is waiting for keys (not delivering a finished line).
static bool editing;

bool console_interactive = true;
const Device* device;

void use_device(const Device* d) { device = d; }

// The device's primitives, as the console calls them.
static inline int read_key() { return device->read_key(); }
static inline void write_console_char(int c) { device->write_console_char(c); }

void console_start(const char* banner, bool interactive) {
    console_interactive = interactive;
    device->start(interactive);
    if (interactive) {
        console_write_raw(banner);
        console_write_raw("\n");
    }
    line.count = line.next = line.column = 0;
}

bool console_finish() { return device->finish(); }

void console_write_raw(const char* text) {
    for (const char* p = text; *p; ++p) write_console_char(static_cast<unsigned char>(*p));
}

void console_flush() { host_flush(); }

void console_new_line() {
    line.count = line.next = 0;
    console_put_char(&console_out, '\n');
    prompt_pending = true;
}

void report_transcript_failure() {
    if (line.column != 0) write_console_char('\n');
    console_write_raw("error: transcript write failed\n");
    line.column = 0;
}

// ---- The prompt -------------------------------------------------------------

bool prompt_pending = true;  // the next console read begins a line

void format_prompt(char* text, int size) {
    int n = 0;
    if (break_level != 0) n += std::snprintf(text + n, size - n, "%d:", break_level);
    if (read_depth > 0) n += std::snprintf(text + n, size - n, "%d", read_depth);
    std::snprintf(text + n, size - n, "> ");
}

static void write_prompt() {
    char text[PROMPT_SIZE];
    format_prompt(text, sizeof text);
    put_text(text);
}

void discard_input_line() {
    if (prompt_pending) return;
    Ref in = symbol_value(s_standard_input);
    int c;
    do c = get_char(in);
    while (c != '\n' && c != EOF_CHAR);
}

// ---- The line editor ------------------------------------------------------

static void echo(int c) {
    write_console_char(c);
    ++line.column;
}

static void store_key(int c) {
    line.chars[line.count] = static_cast<unsigned char>(c);
    line.start_columns[line.count] = line.column;
    ++line.count;
}

static void erase_last_character() {
    if (line.count == 0) return;
    --line.count;
    while (line.column > line.start_columns[line.count]) {
        write_console_char(KEY_BACKSPACE);
        write_console_char(' ');
        write_console_char(KEY_BACKSPACE);
        --line.column;
    }
}

// One character more may be stored while room for the final newline stays.
static bool line_has_room() { return line.count < CONSOLE_LINE_SIZE - 1; }

static bool is_text_key(int key) { return key >= 32 && key <= device->last_text_key && key != KEY_DEL; }

static void type_key(int key) {
    if (!line_has_room()) return;
    store_key(key);
    if (key == KEY_TAB) {
        do echo(' ');
        while (line.column % TAB_WIDTH != 0);
    } else {
        echo(key);
    }
}

void console_retype_line() {
    if (!editing) return;
    char prompt[PROMPT_SIZE];
    format_prompt(prompt, sizeof prompt);
    write_console_char(KEY_CARRIAGE_RETURN);
    line.column = 0;
    for (const char* p = prompt; *p; ++p) echo(static_cast<unsigned char>(*p));
    int typed = line.count;
    line.count = 0;
    for (int i = 0; i < typed; ++i) type_key(line.chars[i]);
    console_flush();
}

// Ends the line with Enter: echo, transcript copy, first character out.
static int finish_line() {
    line.chars[line.count++] = '\n';
    write_console_char('\n');
    line.column = 0;
    for (int i = 0; i < line.count; ++i) copy_to_transcript(line.chars[i]);
    line.next = 1;
    --line.count;
    return line.chars[0];
}

// The end of the input finishes a line that was begun, as Enter would;
// the next read finds the input ended again and answers end of file.
static int edit_line() {
    line.count = 0;
    line.next = 0;
    for (;;) {
        editing = true;
        int key = read_key();
        editing = false;
        if (key < 0) key = line.count > 0 ? KEY_ENTER : KEY_CTRL_Z;
        // Ctrl-D on an empty line at a terminal ends the input, as it does
        // for every Linux program; elsewhere it is an ordinary control code.
        if (key == KEY_CTRL_D && line.count == 0 && host_input_is_tty()) key = KEY_CTRL_Z;
        switch (key) {
            case KEY_BACKSPACE:
            case KEY_DEL: erase_last_character(); break;
            case KEY_TAB: type_key(key); break;
            case KEY_ENTER: return finish_line();
            case KEY_CTRL_Z: console_new_line(); return EOF_CHAR;
            case KEY_CTRL_C: console_new_line(); exit_toplevel();
            case KEY_CTRL_G: console_new_line(); exit_cleanup();
            case KEY_CTRL_P: console_new_line(); exit_continue();
            default:
                if (is_text_key(key)) {
                    type_key(key);
                    break;
                }
                // Any other code throws the line away and reaches the reader.
                console_new_line();
                return key;
        }
    }
}

// A script's standard input: the bytes as they come, every line end (the
// host's Enter) a newline.
static int next_script_char() {
    int key = read_key();
    if (key < 0) return EOF_CHAR;
    return key == KEY_ENTER ? '\n' : key;
}

// The next character of the console line, a new line edited when the last
// one has been delivered.
static int next_console_char() {
    if (!console_interactive) return next_script_char();
    if (line.count > 0) {
        --line.count;
        return line.chars[line.next++];
    }
    return edit_line();
}

int console_get_char(FileStream*) {
    if (prompt_pending) {
        if (console_interactive) write_prompt();
        prompt_pending = false;
    }
    int c = next_console_char();
    if (c == '\n' || c == EOF_CHAR) prompt_pending = true;
    return c;
}

// ---- Output and break keys ------------------------------------------------

// The break keys' poll, when one is due.
[[gnu::noinline]] static void take_break_key() {
    int key = device->poll_key();
    if (key == KEY_CTRL_B) {
        console_new_line();
        enter_break("BREAK", s_unbound);
    } else if (key == KEY_CTRL_C) {
        console_new_line();
        exit_toplevel();
    }
}

// check_break_keys inline: console output asks before every character.
static inline void check_break_keys_here() {
    if (host_poll_due()) take_break_key();
}

void console_check_break_keys() { check_break_keys_here(); }

void console_put_char(FileStream*, int c) {
    check_break_keys_here();
    if (c == '\n') {
        write_console_char('\n');
        line.column = 0;
    } else {
        write_console_char(c & 0xFF);
        ++line.column;
    }
    copy_to_transcript(c);
}
