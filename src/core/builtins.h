// The built-in registry: the entry points of SUBR and FSUBR nodes, the rows
// that list built-ins, and define_builtin.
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

// Entry points of every SUBR and FSUBR node, indexed by the node's field.
extern BuiltinFn entry_points[];
inline BuiltinFn builtin_entry(Ref r) {
    QUIRN_ASSERT(is_type(r, SUBR) || is_type(r, FSUBR));
    return entry_points[node_at(r)->first];
}
// Registers an entry point and gives the index a SUBR or FSUBR node holds.
uint32_t register_entry(BuiltinFn fn);

void define_builtin(const char* name, uint8_t kind, BuiltinFn fn);
// Defines every row of a list, in order.
void define_builtins(const BuiltinRow* rows, int count);
