// The built-in registry: the table of built-in functions and special forms,
// define_builtin, the system symbols, and init_interpreter which brings the
// whole interpreter up in its fixed order.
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
void init_interpreter();

// System symbols, each kept by reference so that programs can change their
// values but never replace the symbols.
extern Ref s_t, s_dot, s_quote, s_function, s_backquote, s_comma, s_comma_at, s_lambda,
    s_macro, s_eql, s_car, s_cdr, s_nth, s_get, s_symbol_value, s_symbol_plist, s_aref,
    s_readtable, s_white_space, s_constituent, s_nmacro, s_tmacro, s_test, s_test_not,
    s_optional, s_rest, s_aux, s_standard_input, s_standard_output, s_evalhook,
    s_applyhook, s_tracenable, s_tracelimit, s_breakenable, s_gc_flag;
// The type keywords :SUBR ... :ARRAY, indexed by node type code (0 unused).
extern Ref s_type_keywords[11];

inline Ref boolean(bool b) { return b ? s_t : NIL; }
