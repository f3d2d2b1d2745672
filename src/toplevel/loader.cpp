// The loader: a source file read and evaluated expression by expression
// under an error frame of its own, announced on request, with the place of
// the expression being evaluated kept for a script's error reports; and
// LOAD.
#include "toplevel/loader.h"

#include <algorithm>
#include <cstdio>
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

// Reads the open source file's expressions one by one into *expr (a
// protected place), evaluating each and printing its value on request.
static LoadOutcome evaluate_file(Ref file, Ref* expr, bool print) {
    while (read_file_expr(file, expr, &load_place.line)) {
        *expr = evaluate(*expr);
        if (print) print_value(*expr);
    }
    return LOAD_DONE;
}

LoadOutcome load_source(const char* name, bool verbose, bool print, bool as_named) {
    char path[LOAD_NAME_LIMIT];
    int n = std::snprintf(path, sizeof path, as_named || std::strchr(name, '.') ? "%s" : "%s.lsp", name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) return LOAD_NOT_OPENED;  // no such file can exist
    RootFrame roots = open_root_frame();
    Ref file, expr;
    roots.protect(file, expr);
    file = make_stream(nullptr);
    if (verbose && !running_script()) {  // a script's output is only what it writes
        char line[LOAD_NAME_LIMIT + 32];
        std::snprintf(line, sizeof line, "; loading \"%s\"\n", path);
        put_text(line);
    }
    FileStream* fs = open_file_stream_collecting(path, "r");
    if (!fs) {
        roots.close();
        return LOAD_NOT_OPENED;
    }
    attach_file_stream(file, fs);
    skip_interpreter_line(fs);
    LoadPlace outer = load_place;
    size_t kept = std::min(static_cast<size_t>(n), sizeof load_place.name - 1);
    std::memcpy(load_place.name, path, kept);
    load_place.name[kept] = '\0';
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
    return boolean(load_file(name_text(name), verbose, print));
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow LOADER_BUILTINS[] = {
    {"LOAD", SUBR, bi_load},
};
// clang-format on
const int LOADER_BUILTIN_COUNT = sizeof LOADER_BUILTINS / sizeof LOADER_BUILTINS[0];
