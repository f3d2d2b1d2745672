// The loader: a source file read and evaluated expression by expression
// under an error frame of its own, announced on request, with the place of
// the expression being evaluated kept for a script's error reports; LOAD,
// which looks for a file it cannot open here along the library path.
#include "toplevel/loader.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/args.h"
#include "core/context.h"
#include "core/store.h"
#include "core/system_symbols.h"
#include "eval/eval.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/streams.h"
#include "toplevel/toplevel.h"

// Longest file name the loader takes, ".lsp" included.
constexpr size_t LOAD_NAME_LIMIT = 4096;

LoadPlace load_place;

// ---- The library path -------------------------------------------------------
// The library folders, in the order LOAD searches them after the current
// folder: each folder of QUIRN_PATH (colon-separated; an empty element
// names nothing, never the current folder), the installed library, then
// the source tree's library/ that the program was built from. Both
// folders come from the build (CMakeLists.txt): the installed one is
// relative to the program's own folder (PREFIX/bin/../share/quirn/lib,
// wherever `make install` put it) unless it is absolute, as in the web
// build, whose page puts the library in a folder of its own.
constexpr const char PATH_VARIABLE[] = "QUIRN_PATH";
constexpr char PATH_SEPARATOR = ':';
constexpr const char INSTALLED_LIBRARY[] = QUIRN_INSTALLED_LIBRARY;
constexpr const char BUILD_LIBRARY[] = QUIRN_BUILD_LIBRARY;

// Writes folder (its first `length` characters), a "/" and file into out,
// of LOAD_NAME_LIMIT bytes; false when that does not fit.
static bool join_path(char* out, const char* folder, size_t length, const char* file) {
    int n = std::snprintf(out, LOAD_NAME_LIMIT, "%.*s/%s", static_cast<int>(length), folder, file);
    return n >= 0 && static_cast<size_t>(n) < LOAD_NAME_LIMIT;
}

// The installed library folder into out (LOAD_NAME_LIMIT bytes); false when
// it cannot be known (the program's own path unreadable) or does not fit.
static bool installed_library_folder(char* out) {
    if (INSTALLED_LIBRARY[0] == '/') {
        int n = std::snprintf(out, LOAD_NAME_LIMIT, "%s", INSTALLED_LIBRARY);
        return n >= 0 && static_cast<size_t>(n) < LOAD_NAME_LIMIT;
    }
    char program[LOAD_NAME_LIMIT];
    ssize_t n = readlink("/proc/self/exe", program, sizeof program - 1);
    if (n <= 0) return false;
    program[n] = '\0';
    const char* slash = std::strrchr(program, '/');
    if (!slash) return false;
    return join_path(out, program, static_cast<size_t>(slash - program), INSTALLED_LIBRARY);
}

// Opens file in the folder named by the first `length` characters of
// folder, leaving the path in `path`; null for an empty folder or a path
// too long to be a file's.
static FileStream* open_in_folder(char* path, const char* folder, size_t length, const char* file) {
    if (length == 0 || !join_path(path, folder, length, file)) return nullptr;
    return open_file_stream_collecting(path, "r");
}

// Opens file (a name without a folder part) in the first library folder
// that holds it, leaving its path in `path` (LOAD_NAME_LIMIT bytes); null
// when none does.
static FileStream* open_along_library_path(char* path, const char* file) {
    FileStream* fs = nullptr;
    const char* start = std::getenv(PATH_VARIABLE);
    while (start && !fs) {
        const char* end = std::strchr(start, PATH_SEPARATOR);
        size_t length = end ? static_cast<size_t>(end - start) : std::strlen(start);
        fs = open_in_folder(path, start, length, file);
        start = end ? end + 1 : nullptr;
    }
    char folder[LOAD_NAME_LIMIT];
    if (!fs && installed_library_folder(folder)) fs = open_in_folder(path, folder, std::strlen(folder), file);
    if (!fs) fs = open_in_folder(path, BUILD_LIBRARY, std::strlen(BUILD_LIBRARY), file);
    return fs;
}

// Opens the source file at `path` for reading: as named, or, when that
// fails, with along_path and no folder part in the name, in the library
// folders, leaving the path of the file found in `path`.
static FileStream* open_source(char* path, bool along_path) {
    FileStream* fs = open_file_stream_collecting(path, "r");
    if (fs || !along_path || std::strchr(path, '/')) return fs;
    char file[LOAD_NAME_LIMIT];
    std::memcpy(file, path, std::strlen(path) + 1);
    fs = open_along_library_path(path, file);
    if (!fs) std::memcpy(path, file, std::strlen(file) + 1);  // reported as named
    return fs;
}

// Reads the open source file's expressions one by one into *expr (a
// protected place), evaluating each and printing its value on request.
static LoadOutcome evaluate_file(Ref file, Ref* expr, bool print) {
    while (read_file_expr(file, expr, &load_place.line)) {
        *expr = evaluate(*expr);
        if (print) print_value(*expr);
    }
    return LOAD_DONE;
}

// Writes the file name LOAD opens for name into out (of size bytes; none
// for size 0): ".lsp" added to a name without a point, unless as_named.
// True when it fits in a path buffer, as every file's name does.
static bool format_source_name(char* out, size_t size, const char* name, bool as_named) {
    int n = std::snprintf(out, size, as_named || std::strchr(name, '.') ? "%s" : "%s.lsp", name);
    return n >= 0 && static_cast<size_t>(n) < LOAD_NAME_LIMIT;
}

// The first half of a load: the source file opened (announced on request)
// and attached to *file, a protected variable, and the path it was found at
// made the place of load_place; for a name format_source_name found to
// fit. False, with load_place left alone, when it cannot be opened. Out of line, so that its buffers of a
// path's size are gone from the host stack while the file's expressions are evaluated: a nested LOAD then
// costs only its own frame.
[[gnu::noinline]] static bool open_for_loading(const char* name, bool verbose, bool as_named, bool along_path,
                                               Ref* file) {
    char path[LOAD_NAME_LIMIT];
    format_source_name(path, sizeof path, name, as_named);
    *file = make_stream(nullptr);
    if (verbose && !running_script()) {  // a script's output is only what it writes
        char line[LOAD_NAME_LIMIT + 32];
        std::snprintf(line, sizeof line, "; loading \"%s\"\n", path);
        put_text(line);
    }
    FileStream* fs = open_source(path, along_path);
    if (!fs) return false;
    attach_file_stream(*file, fs);
    skip_interpreter_line(fs);
    size_t kept = std::min(std::strlen(path), sizeof load_place.name - 1);
    std::memcpy(load_place.name, path, kept);
    load_place.name[kept] = '\0';
    return true;
}

LoadOutcome load_source(const char* name, bool verbose, bool print, bool as_named, bool along_path) {
    if (!format_source_name(nullptr, 0, name, as_named)) return LOAD_NOT_OPENED;  // no such file can exist
    RootFrame roots = open_root_frame();
    Ref file, expr;
    roots.protect(file, expr);
    LoadPlace outer = load_place;
    if (!open_for_loading(name, verbose, as_named, along_path, &file)) {
        roots.close();
        return LOAD_NOT_OPENED;
    }
    LoadOutcome outcome;
    RUN_IN_CONTEXT(CTX_ERROR, s_t, outcome = evaluate_file(file, &expr, print),
                   outcome = LOAD_ENDED_BY_ERROR);
    load_place = outer;
    close_file_node(file);
    roots.close();
    // In a script the error, reported above with its place, goes on to the
    // next outer error frame: the script's end, unless an ERRSET catches it.
    if (outcome == LOAD_ENDED_BY_ERROR && running_script()) signal_error(nullptr, NIL);
    return outcome;
}

Ref bi_load(Ref args) {
    Ref name = next_arg(&args);
    bool verbose = more_args(args) ? next_arg(&args) != NIL : true;
    bool print = more_args(args) ? next_arg(&args) != NIL : false;
    check_no_more_args(args);
    return boolean(load_source(name_text(name), verbose, print, false, true) == LOAD_DONE);
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow LOADER_BUILTINS[] = {
    {"LOAD", SUBR, bi_load},
};
// clang-format on
const int LOADER_BUILTIN_COUNT = sizeof LOADER_BUILTINS / sizeof LOADER_BUILTINS[0];
