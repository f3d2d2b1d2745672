// Inside the Linux terminal's host layer: what its parts share. The
// session (terminal_session.cpp) finds out what standard input and output
// are, keeps the terminal's modes and owns the signals' flags; the input
// and keys (terminal_input.cpp) and the output (terminal_output.cpp) work
// from these, and the DOS commands (terminal_command.cpp) from the public
// interface alone. Not for other layers, which see host/host_terminal.h.
#pragma once

#include <csignal>

constexpr int TERMINAL_INPUT_FD = 0;
constexpr int TERMINAL_OUTPUT_FD = 1;

// What host_open found: standard input is a terminal read as the
// interactive console, standard output is a terminal, and the locale's
// character set is UTF-8 (typed characters are decoded at an interactive
// terminal, the PC's characters shown as Unicode at an output terminal).
extern bool terminal_input_tty;
extern bool terminal_output_tty;
extern bool terminal_utf8_input;

// Set by signal handlers, taken in the program's normal course: a SIGINT
// at the terminal (the Ctrl-C break key), a continuation after a
// suspension, a change of the terminal's size (or of what it says about
// its abilities, which the input brings).
extern volatile sig_atomic_t terminal_break_requested;
extern volatile sig_atomic_t terminal_continued;
extern volatile sig_atomic_t terminal_changed;

// Runs the wake hooks (host_set_wake_hooks) of what happened since they
// last ran, before a wait for a key.
void terminal_run_wake_hooks();
