// Character streams: get_char, peek_char and put_char over NIL, FILE nodes
// and character queues; files opened by name with the text-mode byte
// rules; and the gathering of texts longer than one chunk.
#include "io/streams.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/errors.h"
#include "core/gc.h"
#include "core/host_memory.h"
#include "core/poll.h"
#include "core/store.h"
#include "core/system_symbols.h"
#include "host/charset.h"
#include "host/host_terminal.h"

// A console handle: no descriptor of its own. The console's line editor
// and output take over its reading or writing at start-up; until then (and
// in the other direction) it reads as ended and drops what is written, as a
// file without a descriptor does.
static FileStream console_handle(bool input) {
    FileStream fs{};
    fs.fd = -1;
    fs.console_input = input;
    fs.console_output = !input;
    fs.read_char = file_get_byte;
    fs.write_char = file_put_char;
    return fs;
}

FileStream console_in = console_handle(true);
FileStream console_out = console_handle(false);
static FileStream* open_files;  // chain through next_open
Ref console_input_node;         // GC root (add_gc_root)
Ref console_output_node;        // GC root (add_gc_root)

int16_t read_depth;    // lists the reader is inside
int64_t output_count;  // characters put on any stream
bool output_was_lost;  // report_lost_output has run

// Byte rules of files opened by name.
constexpr int CTRL_Z = 26;
constexpr int CARRIAGE_RETURN = 13;
constexpr int FIRST_PC_CHARACTER = 0x80;
// What may come before a source file's first expression: a UTF-8
// byte-order mark, then a script's interpreter line.
constexpr unsigned char BYTE_ORDER_MARK[] = {0xEF, 0xBB, 0xBF};
constexpr unsigned char INTERPRETER_MARK[] = {'#', '!'};
static_assert(FILE_BUFFER_SIZE >= sizeof BYTE_ORDER_MARK + sizeof INTERPRETER_MARK);

// ---- Character queues -----------------------------------------------------

// The oldest queued character, removed when `take` is set; -1 when empty.
static int queue_front(Ref q, bool take) {
    if (!queue_front_is_sound(q)) fail_at_form("bad stream");
    Ref head = car(q);
    if (head == NIL) return EOF_CHAR;
    int c = fixnum_low16(car(head));
    if (take) {
        set_car(q, cdr(head));
        if (cdr(head) == NIL) set_cdr(q, NIL);
    }
    return c;
}

[[gnu::noinline]] static void queue_append(Ref q, int c) {
    // Output to a queue reaches no console, so the keyboard is polled here:
    // a print that feeds its own queue can still be broken into.
    poll_keyboard();
    if (!queue_back_is_sound(q)) fail_at_form("bad stream");
    RootFrame roots = open_root_frame();
    roots.keep(q);
    Ref cell = make_cons(make_fixnum(static_cast<int16_t>(c)), NIL);
    if (cdr(q) != NIL)
        set_cdr(cdr(q), cell);
    else
        set_car(q, cell);
    set_cdr(q, cell);
    roots.close();
}

// ---- The three stream operations -----------------------------------------

// A file whose write or read failed is closed first, so that nothing uses
// it again, and the failure is then reported through the ordinary error
// path with the FILE node as its argument.
[[noreturn]] static void fail_file_transfer(Ref file, const char* message) {
    close_file_node(file);
    fail_with(message, file);
}

int get_char(Ref stream) {
    if (stream == NIL) return EOF_CHAR;
    if (is_cons(stream)) return queue_front(stream, true);
    if (!is_file(stream)) return EOF_CHAR;  // not a stream: nothing to read
    int16_t saved = file_saved_char(stream);
    if (saved != 0) {
        set_file_saved_char(stream, 0);
        return saved;
    }
    FileStream* fs = file_stream(stream);
    if (!fs) return EOF_CHAR;  // closed
    int c = fs->read_char(fs);
    if (fs->error) fail_file_transfer(stream, "file read failed");
    return c;
}

int peek_char(Ref stream) {
    if (stream == NIL) return EOF_CHAR;
    if (is_cons(stream)) return queue_front(stream, false);
    if (!is_file(stream)) return EOF_CHAR;
    int c = get_char(stream);
    set_file_saved_char(stream, static_cast<int16_t>(c));
    return c;
}

// One character to a FILE node's open stream. A failed write is set only
// by a flush, which runs once per buffer: the failing PRINT itself reports,
// while the bytes before it cost one test each.
static inline void write_file_char(Ref stream, FileStream* fs, int c) {
    fs->write_char(fs, c);
    if (fs->error) fail_file_transfer(stream, "file write failed");
}

// One character to a stream: a FILE node's open stream, a character
// queue, or (NIL, a closed file, anything else) nowhere.
static inline void put_stream_char(Ref stream, int c) {
    ++output_count;
    switch (node_type(stream)) {  // NIL reads as FREE
        case FILE_NODE:
            if (FileStream* fs = file_stream(stream)) write_file_char(stream, fs, c);
            return;
        case CONS: queue_append(stream, c); return;
        default: return;  // not a stream: output is dropped
    }
}

void put_char(Ref stream, int c) { put_stream_char(stream, c); }

// The characters of text from p on to a FILE node, resolved to its stream
// once. Only a break loop, opened by a break key at the console, runs Lisp
// between two characters, and that may close the file, POKE the node or let
// it be collected: the run stops after the character whose write opened
// one, and answers where it stopped (the end of the text when none did).
static const char* put_file_chars(Ref stream, const char* p) {
    FileStream* fs = file_stream(stream);
    uint32_t breaks = break_loops_opened;
    for (; *p; ++p) {
        ++output_count;
        if (!fs) continue;  // closed: dropped
        write_file_char(stream, fs, static_cast<int8_t>(*p));
        if (break_loops_opened != breaks) return p + 1;
    }
    return p;
}

void put_chars(Ref stream, const char* text) {
    const char* p = text;
    while (*p) {
        if (node_type(stream) == FILE_NODE)
            p = put_file_chars(stream, p);
        else
            put_stream_char(stream, static_cast<int8_t>(*p++));
    }
}

void put_text(const char* text) { put_chars(symbol_value(s_standard_output), text); }

Ref make_console_node(FileStream* fs) {
    Ref* node = fs == &console_in ? &console_input_node : &console_output_node;
    *node = make_stream(fs);
    add_gc_root(node);
    return *node;
}

// ---- Files opened by name -------------------------------------------------

static bool path_exists(const char* path) {
    struct stat st;
    return stat(path, &st) == 0;
}

// DOS file names ignore case: when `name` does not exist, looks in its
// folder for the one entry whose name matches its last component ignoring
// case, and writes that path to `out`. Answers whether one was found.
static bool find_name_ignoring_case(const char* name, char* out, size_t out_size) {
    const char* slash = std::strrchr(name, '/');
    const char* base = slash ? slash + 1 : name;
    size_t dir_len = slash ? static_cast<size_t>(slash - name) + 1 : 0;
    char dir[4096];
    if (dir_len >= sizeof dir) return false;
    std::memcpy(dir, name, dir_len);
    dir[dir_len] = '\0';
    DIR* d = opendir(dir_len ? dir : ".");
    if (!d) return false;
    bool found = false;
    while (struct dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, base) != 0) continue;
        if (dir_len + std::strlen(e->d_name) + 1 > out_size) break;
        std::snprintf(out, out_size, "%s%s", dir, e->d_name);
        found = true;
        break;
    }
    closedir(d);
    return found;
}

FileStream* open_descriptor_stream(int fd, bool writing) {
    FileStream* fs = static_cast<FileStream*>(host_malloc(sizeof(FileStream)));
    if (!fs) {
        close(fd);
        return nullptr;
    }
    fs->fd = fd;
    fs->console_input = fs->console_output = fs->at_end = false;
    fs->read_char = file_get_byte;
    fs->write_char = file_put_char;
    fs->writing = writing;
    fs->standard_error = false;
    fs->error = 0;
    fs->line = 1;
    fs->length = fs->position = 0;
    fs->next_open = open_files;
    open_files = fs;
    return fs;
}

FileStream* open_file_stream(const char* name, const char* mode) {
    char matched[4096];
    const char* path = name;
    if (!*name) return nullptr;
    if (!path_exists(name) && find_name_ignoring_case(name, matched, sizeof matched)) path = matched;
    bool writing = mode[0] != 'r';
    int fd = open(path, (writing ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    return open_descriptor_stream(fd, writing);
}

FileStream* open_file_stream_collecting(const char* name, const char* mode) {
    FileStream* fs = open_file_stream(name, mode);
    if (fs || (errno != EMFILE && errno != ENFILE)) return fs;
    collect_garbage();
    return open_file_stream(name, mode);
}

// Writes a whole block, riding out interruptions and short writes. A file
// that cannot take it (a full disk, a quota, an I/O error) keeps the reason
// in fs->error; that block and every later one are lost.
static void write_block(FileStream* fs, const unsigned char* data, size_t n) {
    while (n > 0) {
        ssize_t done = write(fs->fd, data, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            fs->error = done < 0 ? errno : EIO;
            return;
        }
        data += done;
        n -= static_cast<size_t>(done);
    }
}

void flush_file_stream(FileStream* fs) {
    if (!fs->writing) return;
    if (fs->error == 0) write_block(fs, fs->buffer, fs->length);
    fs->length = 0;
}

int flush_open_files() {
    int error = 0;
    for (FileStream* fs = open_files; fs; fs = fs->next_open) {
        flush_file_stream(fs);
        if (fs->writing && fs->error) error = fs->error;
    }
    return error;
}

int close_file_stream(FileStream* fs) {
    // The console stays, and so does standard error: closing descriptor 2
    // would hand it to the next file opened, which would then take what
    // goes to standard error.
    if (fs->console_input || fs->console_output || fs->standard_error) return 0;
    flush_file_stream(fs);
    for (FileStream** link = &open_files; *link; link = &(*link)->next_open)
        if (*link == fs) {
            *link = fs->next_open;
            break;
        }
    // A file system may report a failed write only when the file is closed.
    if (close(fs->fd) != 0 && fs->writing && fs->error == 0 && errno != EINTR) fs->error = errno;
    int error = fs->writing ? fs->error : 0;
    std::free(fs);
    return error;
}

void report_lost_output(const char* what, int error) {
    char line[160];
    int n = std::snprintf(line, sizeof line, "quirn: %s write failed: %s\n", what, std::strerror(error));
    if (n > 0) {
        ssize_t written = write(STDERR_FILENO, line, std::min(static_cast<size_t>(n), sizeof line - 1));
        (void)written;  // standard error gone as well: the exit status still tells
    }
    output_was_lost = true;
}

// Reads more of the file into the buffer, after its bytes from `keep` on,
// which move to the front (position with them). Answers whether any came:
// false at the end of the file, and after a failed read, which is kept in
// fs->error (the file then reads as ended, and the failure is reported).
static bool read_more(FileStream* fs, size_t keep) {
    size_t kept = fs->length - keep;
    std::memmove(fs->buffer, fs->buffer + keep, kept);
    fs->length = kept;
    fs->position -= keep;
    ssize_t got;
    do got = read(fs->fd, fs->buffer + kept, FILE_BUFFER_SIZE - kept);
    while (got < 0 && errno == EINTR);
    if (got < 0) fs->error = errno;
    if (got <= 0) return false;
    fs->length += static_cast<size_t>(got);
    return true;
}

// The next byte of the file, or -1 at its end.
static int next_byte(FileStream* fs) {
    if (fs->position == fs->length && !read_more(fs, fs->position)) return EOF_CHAR;
    return fs->buffer[fs->position++];
}

// UTF-8 text: the character whose first byte was just read, as the PC's
// code; the rest of its bytes are read when the buffer ends before them.
static int next_text_char(FileStream* fs) {
    size_t start = fs->position - 1;
    int length, code;
    bool ended = false;
    while ((code = pc_code_of_utf8(fs->buffer + start, static_cast<int>(fs->length - start), ended,
                                   &length)) < 0) {
        ended = !read_more(fs, start);
        start = 0;
    }
    fs->position = start + static_cast<size_t>(length);
    return code;
}

int file_get_byte(FileStream* fs) {
    if (fs->at_end || fs->fd < 0 || fs->writing) return EOF_CHAR;
    for (;;) {
        int b = next_byte(fs);
        if (b == EOF_CHAR) {
            fs->at_end = true;
            return EOF_CHAR;
        }
        if (b == 0 || b == CARRIAGE_RETURN) continue;
        if (b == CTRL_Z) {
            fs->at_end = true;
            return EOF_CHAR;
        }
        if (b == '\n') ++fs->line;
        return b >= FIRST_PC_CHARACTER && utf8_text ? next_text_char(fs) : b;
    }
}

// Whether the buffer holds, from the position on, the bytes of `text`.
static bool buffer_starts_with(const FileStream* fs, const unsigned char* text, size_t n) {
    return fs->length - fs->position >= n && std::memcmp(fs->buffer + fs->position, text, n) == 0;
}

void skip_interpreter_line(FileStream* fs) {
    if (fs->writing) return;
    // The first reads hold the first bytes, unread yet: enough of them to
    // see both a byte-order mark and the mark of an interpreter line.
    while (fs->length < sizeof BYTE_ORDER_MARK + sizeof INTERPRETER_MARK && read_more(fs, 0)) {
    }
    if (buffer_starts_with(fs, BYTE_ORDER_MARK, sizeof BYTE_ORDER_MARK))
        fs->position += sizeof BYTE_ORDER_MARK;
    if (!buffer_starts_with(fs, INTERPRETER_MARK, sizeof INTERPRETER_MARK)) return;
    int b;
    do b = file_get_byte(fs);
    while (b != '\n' && b != EOF_CHAR);
}

void file_put_char(FileStream* fs, int c) {
    if (fs->fd < 0 || !fs->writing) return;  // the console, or a file being read
    if (fs->length + UTF8_MAX_BYTES > FILE_BUFFER_SIZE) flush_file_stream(fs);
    if (c == '\n' && !fs->standard_error) fs->buffer[fs->length++] = CARRIAGE_RETURN;
    int code = c & 0xFF;
    if (code < FIRST_PC_CHARACTER || !utf8_text)
        fs->buffer[fs->length++] = static_cast<unsigned char>(code);
    else
        fs->length +=
            static_cast<size_t>(utf8_of_pc_code(code, reinterpret_cast<char*>(fs->buffer + fs->length)));
    if (fs->standard_error) {
        // Out at once, after what the console holds, so that standard
        // output and standard error interleave as they were written.
        host_flush();
        flush_file_stream(fs);
    }
}

// ---- Gathering long texts -------------------------------------------------

void gather_start(TextGatherer* g, Ref* so_far) {
    g->so_far = so_far;
    *so_far = NIL;
    g->total = 0;
    g->count = 0;
    g->ended = false;
}

// A new STRING of the text so far followed by the chunk.
static Ref join_chunk(TextGatherer* g) {
    Ref s = make_string_buffer(g->total + g->count);
    char* text = string_text(s);
    if (*g->so_far != NIL) std::memcpy(text, string_text(*g->so_far), static_cast<size_t>(g->total));
    std::memcpy(text + g->total, g->chunk, static_cast<size_t>(g->count));
    text[g->total + g->count] = '\0';
    return s;
}

void gather_char(TextGatherer* g, int c) {
    // A text is NUL-terminated, so a NUL (a character queue can hold one)
    // ends it: keeping what follows would make the string own bytes it can
    // never show, and the store count them as held after it is freed.
    if (g->ended) return;
    if (c == 0) {
        g->ended = true;
        return;
    }
    if (g->count == TEXT_CHUNK) {
        *g->so_far = join_chunk(g);
        g->total += g->count;
        g->count = 0;
    }
    g->chunk[g->count++] = static_cast<char>(c);
}

bool gather_empty(const TextGatherer* g) { return g->total == 0 && g->count == 0 && !g->ended; }

Ref gather_finish(TextGatherer* g) {
    if (*g->so_far != NIL && g->count == 0) return *g->so_far;
    return join_chunk(g);
}
