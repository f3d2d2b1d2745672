// Showing the emulated screen on the host. When standard output is a
// terminal, the display is drawn full-screen in the terminal's alternate
// screen and brought up to date from the adapter memory: at once before the
// program waits for a person's key, and otherwise at most every few
// milliseconds while the program writes or computes. When it is not a
// terminal, the characters the console writes pass through as plain text.
#pragma once

void renderer_start();
// Draws the last picture and gives the terminal its normal screen back.
void renderer_finish();
// After the console has shown a character on the emulated screen.
void renderer_console_char(int c);
// Brings the terminal up to date now.
void renderer_refresh();
// Brings it up to date if the last update is long enough ago.
void renderer_tick();

// The normal screen while the terminal is given back (a command run by DOS,
// a suspension, a fatal signal); safe in a signal handler.
void renderer_leave_screen();
// The full-screen picture again, drawn anew at the next update; safe in a
// signal handler.
void renderer_return_screen();
