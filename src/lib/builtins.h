// The built-in registry: the table of built-in functions and special forms,
// the entry points of SUBR and FSUBR nodes, and define_builtin.
#pragma once

#include "core/node.h"

// A built-in's entry point: takes the argument list (evaluated for a SUBR,
// the unevaluated forms for an FSUBR) and returns one value.
using BuiltinFn = Ref (*)(Ref args);

struct BuiltinRow {
    const char* name;
    uint8_t kind;  // SUBR or FSUBR
    BuiltinFn fn;
};

// The 178 rows of the table, in registration order, ending in a null name.
extern const BuiltinRow builtin_table[];
constexpr int BUILTIN_TABLE_ROWS = 178;

// Entry points of every SUBR and FSUBR node, indexed by the node's field.
extern BuiltinFn entry_points[];
inline BuiltinFn builtin_entry(Ref r) { return entry_points[node_at(r)->first]; }
// Registers an entry point and gives the index a SUBR or FSUBR node holds.
uint32_t register_entry(BuiltinFn fn);

void define_builtin(const char* name, uint8_t kind, BuiltinFn fn);
