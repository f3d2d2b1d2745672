// The console both builds share: the input line editor, the prompt, console
// output with column tracking and the transcript copy, and the break keys.
// The streams reach it through the console handles' read_char and
// write_char (io/streams.h), which the top level points at console_get_char
// and console_put_char, and the break-key hook (core/hooks.h).
#pragma once

#include "core/node.h"

struct FileStream;

// Longest console line: characters typed plus the final newline.
constexpr int CONSOLE_LINE_SIZE = 200;

// Starts the console and writes the banner. Not interactive (a script):
// no banner, no prompts, no echo, and the console input is the bytes of
// standard input as they come, each line end a newline.
void console_start(const char* banner, bool interactive);
extern bool console_interactive;
// Puts the console back; false when the device could not finish its part
// (quirnpc's screen image not written).
bool console_finish();
// The console input's next character (the prompt first, when a line
// begins) and the console output's writing of one.
int console_get_char(FileStream* fs);
void console_put_char(FileStream* fs, int c);
// Looks for a break key when the host says a poll is due (at most every
// few milliseconds): Ctrl-B enters a break loop, Ctrl-C goes back to the top
// level (and throws away the keys typed ahead); other keys stay queued.
void console_check_break_keys();
void console_new_line();
// Writes text straight to the screen, as the run-time library's formatted
// output does: no break-key poll, no transcript copy (the banner and the
// start-up failures).
void console_write_raw(const char* text);
// A transcript write failed: one line on the console, not copied to the
// transcript, "error: transcript write failed"; the session goes on.
void report_transcript_failure();
// Writes any buffered console output to the host.
void console_flush();
// Writes the prompt and the line being typed again, from the start of the
// screen line (after the program was suspended and continued).
void console_retype_line();

// The prompt is due: the next character wanted from the console input
// begins a new line.
extern bool prompt_pending;
// The prompt's text: the break level and a colon, the open-list depth,
// then "> " (for writing it again where the transcript must not see it).
constexpr int PROMPT_SIZE = 32;
void format_prompt(char* text, int size);
// Reads the rest of a console line that was read only in part.
void discard_input_line();
