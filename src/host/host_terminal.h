// The Linux side of the console: standard input as a terminal in raw mode
// (always put back) or as a pipe whose bytes are the keys, terminal escape
// sequences decoded into PC scan codes, typed UTF-8 decoded into the PC's
// character set, buffered standard output, the signals a terminal session
// meets (interrupt, suspend, resize), and the rate limit that keeps
// break-key polling free of a system call per check. Every program links
// one implementation of this interface: the Linux terminal
// (terminal_*.cpp), the fuzzing stand-in or the web page (host_web.cpp).
#pragma once

#include <cstddef>

#include "host/host_output.h"

// One key as the PC keyboard would give it: an ASCII code, or 0 with the
// scan code of an extended key (function and cursor keys). A terminal's
// Backspace (DEL) comes as 8, as on the PC; a NUL byte is the PC's NUL key,
// 0 with scan code 3.
struct HostKey {
    int ch;
    int scan;
};

// Detects whether standard input and output are terminals, puts the input
// terminal in raw mode and installs the handlers that restore it: at exit,
// on a fatal signal (then the signal takes its course) and on suspend (raw
// again on continue). At a terminal SIGINT is a request for the Ctrl-C
// break key. With interactive false (a script) standard input is read as a
// plain stream of bytes even at a terminal, left in the terminal's own
// line mode, and SIGINT ends the run as it does from a pipe.
void host_open(bool interactive);
// Writes the pending output and puts the terminal back as it was; unread
// input of a standard input that is a file is given back to it. Idempotent.
void host_restore();
// Raw mode again after host_restore (after a DOS command).
void host_reenter_raw();
// A full-screen display's part in giving the terminal back: `leave` runs
// whenever the terminal is put back (host_restore, a fatal signal, a
// suspension), after the pending output is written; `enter` whenever the
// program takes it again (host_reenter_raw, continuing after a suspension).
// Both may run in signal handlers, so they must be async-signal-safe.
void host_set_display_hooks(void (*leave)(), void (*enter)());
// Functions run, in the program's normal course, while a wait for a key
// goes on after the program continued from a suspension, or after the
// terminal changed (its size, or its answer about sixels came); either
// may be null.
void host_set_wake_hooks(void (*continued)(), void (*changed)());
// Standard input is a terminal read as the interactive console.
bool host_input_is_tty();
bool host_output_is_tty();
// Standard output takes UTF-8: a terminal whose locale's character set is
// UTF-8, or with --utf8 a pipe or a file. The PC's characters 128-255 are
// written there as the UTF-8 of their glyphs.
bool host_output_is_utf8();
// Asks a terminal at the input for its device attributes (ESC [ c). The
// answer arrives as input and is taken out of it wherever it comes, at the
// latest when the terminal is given back.
void host_ask_device_attributes();
// The terminal's answer said that it shows sixel graphics.
bool host_terminal_has_sixel();

// The next key: the oldest of the keyboard buffer (host/key_buffer.h)
// when one waits there, else the next key of the input, waited for with the
// pending output written first. False when the input has ended (end of a pipe,
// or the terminal hung up); every later call answers false too. At a UTF-8
// terminal a typed character is its code page 437 code (128-254); one the
// PC's character set lacks is refused with a bell. Under --utf8 piped input
// is read the same way, but a byte that is no such character is a key by
// itself. A SIGINT received meanwhile arrives as Ctrl-C, and the keys typed
// ahead are thrown away.
bool host_wait_key(HostKey* key);
// Takes every key already waiting at the input into the keyboard buffer,
// without blocking, while the buffer has room; a SIGINT received meanwhile
// becomes a Ctrl-C there. In pipe mode this never consumes input.
void host_gather_keys();
// The break-key poll's countdown and the buffer of standard output, which
// every host layer defines. The poll is asked before every character
// written and the buffer takes every character, so the common case of each
// is inline and touches only these.
extern int host_poll_countdown;
extern HostOutput host_output;

// The rest of host_poll_due, when its countdown has run out: sets the
// countdown again and looks at the clock.
bool host_poll_clock();
// True at most once per polling interval of a few milliseconds (a counter
// and a coarse clock, no system call), and only when the input is a
// terminal or a SIGINT waits to be taken as Ctrl-C: the break-key poll asks
// this before looking at the input. At a terminal it also writes the
// pending output, so long output shows as it is made.
inline bool host_poll_due() { return --host_poll_countdown <= 0 && host_poll_clock(); }

// Buffered standard output. When it can no longer be written (its reader
// has gone) the run ends quietly.
void host_write(const char* data, size_t n);
void host_flush();
inline void host_put(char c) {
    if (host_output.length == sizeof host_output.bytes) host_flush();  // which empties it
    host_output.bytes[host_output.length++] = c;
}

// Runs the text of a DOS command with the host's command interpreter, the
// terminal in its normal mode meanwhile, and waits for it. Answers 0 when
// the interpreter could be started, else the DOS error code of the failure
// (HOST_NO_INTERPRETER where the host has none).
int host_run_command(const char* text);
// DOS's "file not found".
constexpr int HOST_NO_INTERPRETER = 2;

// The emulated screen, for a host that shows it by itself (the web page's
// canvas): the adapter's memory and the video state that says how to read it.
struct HostScreen {
    const unsigned char* adapter;  // the 16 KB at B800:0000
    int mode;                      // BIOS video mode 0-6
    int color_select;              // the colour-select register
    int columns;                   // text columns: 40 or 80
    int cursor_row, cursor_column;
};
// True when the host shows the screen given to host_show_screen; the
// Linux terminal does not (quirnpc draws on it itself).
bool host_shows_screen();
void host_show_screen(const HostScreen& screen);

// The rule for a byte that is a key by itself, shared by every host layer:
// a line feed, or a carriage return with or without a line feed after it,
// is Enter; a NUL is the PC's NUL key. `after_return` carries what the last
// byte was from one call to the next. False for the line feed of a CR LF,
// which is no key. (host/key_decoder.cpp)
bool key_of_plain_byte(int b, bool* after_return, HostKey* key);
