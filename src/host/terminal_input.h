// Inside the Linux terminal's host layer: what the input part
// (terminal_input.cpp) offers the session beside the keys and the
// break-key poll of host_terminal.h. Not for other layers.
#pragma once

// Sets the rules the input is read by, once host_open has found what it is.
void terminal_input_open();
// Before the terminal is given back: an answer to a device attributes query
// still due is waited for a moment and taken out of the input (keys typed
// meanwhile go to the keyboard buffer), and the unread bytes of a standard
// input that is a file are given back to it.
void terminal_input_close();
