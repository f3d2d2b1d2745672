// The system symbols and the entering of each group at start-up.
#include "core/system_symbols.h"

#include "core/gc.h"
#include "core/store.h"
#include "core/symbols.h"

// System symbols: collector roots (SYSTEM_SYMBOL_CELLS below).
Ref s_t, s_dot, s_quote, s_function, s_backquote, s_comma, s_comma_at, s_lambda, s_macro, s_eql, s_car, s_cdr,
    s_nth, s_get, s_symbol_value, s_symbol_plist, s_aref, s_readtable, s_white_space, s_constituent, s_nmacro,
    s_tmacro, s_test, s_test_not, s_optional, s_rest, s_aux, s_standard_input, s_standard_output, s_evalhook,
    s_applyhook, s_tracenable, s_tracelimit, s_breakenable, s_gc_flag;
// One more slot than there are type names, so a node's type code indexes it directly;
// enter_type_keywords leaves slot 0 unset.
Ref s_type_keywords[11];

// Every system symbol's variable, a collector root: the interpreter uses
// these symbols whether or not the symbol table still holds them.
// clang-format off
static Ref* const SYSTEM_SYMBOL_CELLS[] = {
    &s_t, &s_dot, &s_quote, &s_function, &s_backquote, &s_comma, &s_comma_at, &s_lambda, &s_macro,
    &s_eql, &s_car, &s_cdr, &s_nth, &s_get, &s_symbol_value, &s_symbol_plist, &s_aref, &s_readtable,
    &s_white_space, &s_constituent, &s_nmacro, &s_tmacro, &s_test, &s_test_not, &s_optional,
    &s_rest, &s_aux, &s_standard_input, &s_standard_output, &s_evalhook, &s_applyhook,
    &s_tracenable, &s_tracelimit, &s_breakenable, &s_gc_flag,
};
// clang-format on

static void keep_system_symbols() {
    // The address of each variable is registered, not its value, so this can run before the
    // symbols exist and later assignments are still seen.
    for (Ref* cell : SYSTEM_SYMBOL_CELLS) add_gc_root(cell);
    for (Ref& keyword : s_type_keywords) add_gc_root(&keyword);
}

// Enters a system symbol; a variable also gets its value.
static Ref system_symbol(const char* name) { return intern_static(name); }
// Interning answers the existing symbol when the name is already in the table, and its value is
// then overwritten.
Ref enter_system_variable(const char* name, Ref value) {
    RootFrame roots = open_root_frame();
    // Interning may allocate a symbol and a bucket cell, and a collection then could take a value
    // that only the caller holds, such as a node just made.
    roots.keep(value);
    Ref sym = intern_static(name);
    set_symbol_value(sym, value);
    roots.close();
    return sym;
}

// Needs init_symbol_table to have run, since interning looks up the table through s_obarray. A new
// symbol goes to the front of its bucket, so of two that share one, the later entered is met
// first.
void enter_reader_symbols() {
    // Registers the variables of the later groups as well.
    keep_system_symbols();
    s_t = system_symbol("T");
    // A new symbol without a leading colon starts as *UNBOUND*, so T has to be made its own value
    // here.
    set_symbol_value(s_t, s_t);
    s_dot = system_symbol(".");
    s_quote = system_symbol("QUOTE");
    s_function = system_symbol("FUNCTION");
    s_backquote = system_symbol("BACKQUOTE");
    s_comma = system_symbol("COMMA");
    s_comma_at = system_symbol("COMMA-AT");
    s_lambda = system_symbol("LAMBDA");
    s_macro = system_symbol("MACRO");
    s_eql = system_symbol("EQL");
    s_car = system_symbol("CAR");
    s_cdr = system_symbol("CDR");
    s_nth = system_symbol("NTH");
    s_get = system_symbol("GET");
    s_symbol_value = system_symbol("SYMBOL-VALUE");
    s_symbol_plist = system_symbol("SYMBOL-PLIST");
    s_aref = system_symbol("AREF");
    s_readtable = system_symbol("*READTABLE*");
    // The names with a colon need no such step: new_symbol makes each its own value.
    s_white_space = system_symbol(":WHITE-SPACE");
    s_constituent = system_symbol(":CONSTITUENT");
    s_nmacro = system_symbol(":NMACRO");
    s_tmacro = system_symbol(":TMACRO");
}

void enter_argument_symbols() {
    s_test = system_symbol(":TEST");
    s_test_not = system_symbol(":TEST-NOT");
    s_optional = system_symbol("&OPTIONAL");
    s_rest = system_symbol("&REST");
    s_aux = system_symbol("&AUX");
}

static void enter_type_keywords() {
    // The order must follow the node type codes, because the loop pairs name and code by position
    // alone.
    static const char* const names[] = {":SUBR",   ":FSUBR",  ":CONS", ":SYMBOL", ":FIXNUM",
                                        ":STRING", ":OBJECT", ":FILE", ":FLONUM", ":ARRAY"};
    // Code 1 (SUBR) takes names[0] and code 10 (ARRAY) takes names[9].
    for (int type = SUBR; type <= ARRAY; ++type) s_type_keywords[type] = system_symbol(names[type - 1]);
}

// Starting at NIL rather than *UNBOUND* lets get_value read these before a program sets them,
// without an unbound variable error.
void enter_control_variables() {
    s_evalhook = enter_system_variable("*EVALHOOK*", NIL);
    s_applyhook = enter_system_variable("*APPLYHOOK*", NIL);
    s_tracenable = enter_system_variable("*TRACENABLE*", NIL);
    s_tracelimit = enter_system_variable("*TRACELIMIT*", NIL);
    s_breakenable = enter_system_variable("*BREAKENABLE*", NIL);
    s_gc_flag = enter_system_variable("*GC-FLAG*", NIL);
    enter_type_keywords();
}
