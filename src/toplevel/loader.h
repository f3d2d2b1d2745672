// Loading source files: the files of the command line, init.lsp, LOAD,
// and a script.
#pragma once

#include "core/builtins.h"
#include "core/node.h"

// LOAD's row.
extern const BuiltinRow LOADER_BUILTINS[];
extern const int LOADER_BUILTIN_COUNT;

// Loads a source file (".lsp" added to a name without a point, unless
// as_named); a first line starting with "#!" is skipped. An error that
// ends the load is reported; while a script runs, it then unwinds on
// past the load, silently, and nothing is announced. With along_path, a
// name without a folder part that cannot be opened here is looked for in
// the library folders (see open_along_library_path).
enum LoadOutcome { LOAD_DONE, LOAD_NOT_OPENED, LOAD_ENDED_BY_ERROR };
LoadOutcome load_source(const char* name, bool verbose, bool print, bool as_named = false,
                        bool along_path = false);
inline bool load_file(const char* name, bool verbose, bool print) {
    return load_source(name, verbose, print) == LOAD_DONE;
}
// The innermost file being loaded, as named to the loader (cut to fit),
// and the line where the expression it is evaluating began; an empty name
// when no file is loading. Error reports of a script name it.
constexpr int LOAD_PLACE_NAME_SIZE = 256;
struct LoadPlace {
    char name[LOAD_PLACE_NAME_SIZE];
    int32_t line;
};
extern LoadPlace load_place;
