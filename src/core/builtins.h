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
// Room for every entry point the system registers: the table's rows, the
// machine built-ins, the read macros and the built-in methods. A power of
// two, since the field is masked into the table: a field that POKE has
// changed still names an entry, and one that no built-in was registered
// under fails with "bad function".
constexpr uint32_t MAX_ENTRY_POINTS = 256;
extern BuiltinFn entry_points[MAX_ENTRY_POINTS];
inline BuiltinFn builtin_entry(Ref r) {
    QUIRN_ASSERT_NODE(is_type(r, SUBR) || is_type(r, FSUBR));
    return entry_points[node_at(r)->first & (MAX_ENTRY_POINTS - 1)];
}
// Registers an entry point and gives the index a SUBR or FSUBR node holds.
uint32_t register_entry(BuiltinFn fn);

void define_builtin(const char* name, uint8_t kind, BuiltinFn fn);
// Defines every row of a list, in order.
void define_builtins(const BuiltinRow* rows, int count);
