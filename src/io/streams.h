// Character streams (NIL, FILE nodes, character queues), files opened by
// name, the character counter of FLATSIZE and FLATC, and the gathering of
// long texts.
#pragma once

#include <cstdio>

#include "core/check.h"
#include "core/hooks.h"
#include "core/node.h"

constexpr int EOF_CHAR = -1;
// Room of the shared scratch text: 100 characters and the NUL.
constexpr int TEXT_BUFFER_SIZE = 101;

// Bytes a file stream buffers between system calls: at least a byte-order
// mark and the "#!" of an interpreter line, which are looked for in the
// first bytes of a file before any is taken.
constexpr size_t FILE_BUFFER_SIZE = small_limits ? 5 : 4096;

// A stream that a FILE node owns: a file opened by name or one of the two
// console handles, told apart by identity. Files are buffered here rather
// than by the C library, so that every open file can be flushed with plain
// system calls even from a fatal-signal handler.
struct FileStream {
    int fd;                 // -1 for the console handles
    bool console_input;     // the standard input handle
    bool console_output;    // the standard output handle
    bool at_end;            // a Ctrl-Z or the end of the file has been read
    bool writing;           // opened for writing: the buffer holds output
    bool standard_error;    // writing: each byte at once, a newline as one byte
    int error;              // errno of the first failed write or read; 0 while none
    int32_t line;           // reading: the line of the next byte, from 1
    size_t length;          // bytes in the buffer
    size_t position;        // reading: the next byte of the buffer
    FileStream* next_open;  // the chain of open files, newest first
    // How the stream's characters are read and written: with the byte rules
    // of files (file_get_byte, file_put_char), or for the console handles by
    // the console's line editor and output, installed at start-up.
    int (*read_char)(FileStream* fs);
    void (*write_char)(FileStream* fs, int c);
    unsigned char buffer[FILE_BUFFER_SIZE];
};

extern FileStream console_in;
extern FileStream console_out;
// The FILE nodes made for them at start-up, and collector roots from then
// on: collecting one would close the console for good, with no way to open
// it again.
extern Ref console_input_node;
extern Ref console_output_node;
// Makes the FILE node of console_in or console_out and keeps it as a root.
Ref make_console_node(FileStream* fs);

// Lists the reader is inside (the reader keeps it, the prompt shows it).
extern int16_t read_depth;
// Counts every put_char (FLATSIZE and FLATC read it); 64 bits, so a long
// printed form is measured exactly and the count never wraps.
extern int64_t output_count;

// What reading and writing a character queue rely on: its first cell is
// NIL or a cell holding a FIXNUM, its last cell NIL or a cell. Anything else
// is "bad stream".
inline bool queue_front_is_sound(Ref q) {
    Ref head = car(q);
    return head == NIL || (is_cons(head) && is_fixnum(car(head)));
}
inline bool queue_back_is_sound(Ref q) { return cdr(q) == NIL || is_cons(cdr(q)); }

int get_char(Ref stream);
int peek_char(Ref stream);
void put_char(Ref stream, int c);
// Each character of a NUL-terminated text, as put_char writes it.
void put_chars(Ref stream, const char* text);
// Writes text on the value of *STANDARD-OUTPUT*.
void put_text(const char* text);

// Gathers text of any length: characters collect in a fixed chunk, and each
// full chunk is joined with what came before into a STRING held in a
// protected variable of the caller's. Used for string literals and lines.
constexpr int TEXT_CHUNK = small_limits ? 2 : 100;
struct TextGatherer {
    Ref* so_far;  // the caller's protected variable: NIL or the text so far
    int total;    // characters in *so_far
    int count;    // characters in chunk
    bool ended;   // a NUL came: a STRING's text ends there, the rest is dropped
    char chunk[TEXT_CHUNK];
};
void gather_start(TextGatherer* g, Ref* so_far);
void gather_char(TextGatherer* g, int c);
// The whole text as a STRING: *so_far itself when the chunk is empty and
// text was already joined, else a new STRING.
Ref gather_finish(TextGatherer* g);
bool gather_empty(const TextGatherer* g);

// Opens a file by name with the text-mode byte rules ("r" or "w"); null when
// it cannot be opened.
FileStream* open_file_stream(const char* name, const char* mode);
// The same for a running program: when the host has no descriptor left, a
// collection closes the files that only unreachable FILE nodes still hold,
// and the file is tried once more. May collect, so the caller's nodes must
// be protected.
FileStream* open_file_stream_collecting(const char* name, const char* mode);
// A stream over an open descriptor, which it owns from now on.
FileStream* open_descriptor_stream(int fd, bool writing);
// Skips what comes before a source file's first expression, before
// anything of the file has been read: a UTF-8 byte-order mark at its very
// start, then a first line that starts with "#!", the interpreter line of a
// script.
void skip_interpreter_line(FileStream* fs);
// Writes what the stream buffers.
void flush_file_stream(FileStream* fs);
// Writes what every open file holds in its buffer. Uses only system calls,
// so a fatal-signal handler may call it; the program's end calls it too.
// Answers 0, or the errno of a file that lost bytes.
int flush_open_files();
// Writes what a stream a FILE node owned still buffers, closes it and frees
// it (the collector's sweep, CLOSE). Answers 0, or the errno of the first
// write that failed on it, then or before.
int close_file_stream(FileStream* fs);
// Bytes that no program can be told about any more were lost (a file
// dropped unclosed, the wrap-up, the console output): one line on standard
// error, "quirn: WHAT write failed: REASON", and the run's final exit status
// becomes EXIT_OUTPUT_LOST.
void report_lost_output(const char* what, int error);
extern bool output_was_lost;
// Character access to files with the text-mode rules: reading skips NUL and
// carriage return and ends at a Ctrl-Z (26); writing makes a newline CR LF
// (but for standard_error). Every other byte is a character code itself, or,
// with --utf8 (utf8_text), files are UTF-8 text read into and written from
// the PC's codes 128-255 (host/charset.h). A write or read that fails is
// kept in fs->error: from then on the file reads as ended and drops what is
// written to it, and the caller reports the failure.
int file_get_byte(FileStream* fs);
void file_put_char(FileStream* fs, int c);
