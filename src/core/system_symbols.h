// The system symbols: the symbols the interpreter itself compares by
// identity (T, the quote forms, lambda-list markers, :TEST, read-table
// kinds, type keywords) and the system variables programs set (*EVALHOOK*,
// *STANDARD-OUTPUT*, *GC-FLAG* ...). Each is kept by reference, so that a
// program can change its value but never replace the symbol.
#pragma once

#include "core/node.h"

extern Ref s_t, s_dot, s_quote, s_function, s_backquote, s_comma, s_comma_at, s_lambda, s_macro, s_eql, s_car,
    s_cdr, s_nth, s_get, s_symbol_value, s_symbol_plist, s_aref, s_readtable, s_white_space, s_constituent,
    s_nmacro, s_tmacro, s_test, s_test_not, s_optional, s_rest, s_aux, s_standard_input, s_standard_output,
    s_evalhook, s_applyhook, s_tracenable, s_tracelimit, s_breakenable, s_gc_flag;
// The type keywords :SUBR ... :ARRAY, indexed by node type code (0 unused).
extern Ref s_type_keywords[11];

inline Ref boolean(bool b) { return b ? s_t : NIL; }

// Start-up enters them in groups, at fixed points of its order (the order
// decides where each symbol sits in its bucket of the symbol table).
// T and the symbols the reader produces or looks for.
void enter_reader_symbols();
// :TEST, :TEST-NOT and the lambda-list markers.
void enter_argument_symbols();
// One system variable with its value (*STANDARD-INPUT* and
// *STANDARD-OUTPUT*, each entered right after its console FILE node is made).
Ref enter_system_variable(const char* name, Ref value);
// *EVALHOOK* ... *GC-FLAG*, all NIL, and the type keywords.
void enter_control_variables();
