// The built-in table: the order in which start-up defines the built-ins of
// both programs, by name, and the search for each name's row in the table
// of the module that defines the built-in, beside its function. (The
// device's own built-ins follow, from the device's table.)
#pragma once

#include "core/builtins.h"

// The names in the order of definition. Each name's symbol is entered in
// this order, so the symbol table's layout, and what MEM reports, depend
// on it.
extern const char* const builtin_order[];
extern const int BUILTIN_ORDER_LENGTH;

// The table of rows of each module that defines built-ins of the order.
struct BuiltinModule {
    const BuiltinRow* rows;
    int count;
};
extern const BuiltinModule builtin_modules[];
extern const int BUILTIN_MODULE_COUNT;

// Defines the built-ins of the order, each from its module's row. A name
// that no module has a row for stops the program.
void define_builtins_in_order();
