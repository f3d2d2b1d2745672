// The built-in registry and interpreter start-up: entry points of SUBR and
// FSUBR nodes, define_builtin, the system symbols, and init_interpreter.
#include "lib/builtins.h"

#include <cstdio>
#include <cstdlib>

#include "core/store.h"
#include "core/symbols.h"
#include "io/reader.h"
#include "io/streams.h"
#include "machine/console.h"
#include "objects/objects.h"
#include "toplevel/errors.h"

// Room for every entry point the system registers: the table's rows, the
// machine built-ins, the read macros and the built-in methods.
constexpr uint32_t MAX_ENTRY_POINTS = 256;
// Slots below entry_count are filled and the rest are null. Nodes hold an index into this array,
// so an entry must keep its slot for as long as a node may refer to it.
BuiltinFn entry_points[MAX_ENTRY_POINTS];
static uint32_t entry_count;

// System symbols (each also reachable through the symbol table).
Ref s_t, s_dot, s_quote, s_function, s_backquote, s_comma, s_comma_at, s_lambda, s_macro, s_eql,
    s_car, s_cdr, s_nth, s_get, s_symbol_value, s_symbol_plist, s_aref, s_readtable, s_white_space,
    s_constituent, s_nmacro, s_tmacro, s_test, s_test_not, s_optional, s_rest, s_aux,
    s_standard_input, s_standard_output, s_evalhook, s_applyhook, s_tracenable, s_tracelimit,
    s_breakenable, s_gc_flag;
// Indexed by the node type number itself; enter_type_keywords starts at SUBR, so slot 0 stays
// unset.
Ref s_type_keywords[11];

// A function already registered gets its old index back, so two names defined with the same
// function share one slot.
uint32_t register_entry(BuiltinFn fn) {
    for (uint32_t i = 0; i < entry_count; ++i)
        if (entry_points[i] == fn) return i;
    // Tested only after the search, so a full table still answers for a known function. The last
    // valid index is 255; one more entry would be written past the array.
    if (entry_count == MAX_ENTRY_POINTS) {
        std::fputs("fatal: too many built-in entry points\n", stderr);
        std::abort();
    }
    entry_points[entry_count] = fn;
    return entry_count++;
}

// The symbol stays protected while make_builtin makes its node, and restoring the saved stack top
// drops that protection. Defining a name again replaces its value.
void define_builtin(const char* name, uint8_t kind, BuiltinFn fn) {
    Ref** saved = evstack_save();
    Ref sym;
    PROTECT1(sym);
    sym = intern_static(name);
    set_symbol_value(sym, make_builtin(register_entry(fn), kind));
    evstack_restore(saved);
}

// Enters a system symbol; with a value it gets that value.
static Ref system_symbol(const char* name) { return intern_static(name); }
// The value is protected first because nothing links it to the symbol until intern_static has
// returned.
static Ref system_variable(const char* name, Ref value) {
    Ref** saved = evstack_save();
    PROTECT_KEEP(value);
    Ref sym = intern_static(name);
    set_symbol_value(sym, value);
    evstack_restore(saved);
    return sym;
}

// Only T is given a value here. Names that are also built-ins, such as CAR, keep the function
// define_builtin stored, since interning again finds the same symbol.
static void enter_reader_symbols() {
    s_t = system_symbol("T");
    // T is its own value, so evaluating it yields T.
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
    s_white_space = system_symbol(":WHITE-SPACE");
    s_constituent = system_symbol(":CONSTITUENT");
    s_nmacro = system_symbol(":NMACRO");
    s_tmacro = system_symbol(":TMACRO");
}

static void enter_type_keywords() {
    static const char* const names[] = {":SUBR", ":FSUBR", ":CONS", ":SYMBOL", ":FIXNUM",
                                        ":STRING", ":OBJECT", ":FILE", ":FLONUM", ":ARRAY"};
    // The names must stay in the order of the type numbers: type 1 takes names[0], type 10 takes
    // names[9].
    for (int type = SUBR; type <= ARRAY; ++type) s_type_keywords[type] = system_symbol(names[type - 1]);
}

// The order matters: the node store and symbol table come first because everything after them
// makes nodes or interns names, and the reader's symbols are set before init_read_table runs.
void init_interpreter() {
    init_node_store();
    init_symbol_table();
    init_trace_stack();
    init_object_system();
    // The row with a null name ends the loop, so it must stay last in the table.
    for (const BuiltinRow* row = builtin_table; row->name; ++row) define_builtin(row->name, row->kind, row->fn);
    register_machine_builtins();
    enter_reader_symbols();
    init_read_table();
    s_test = system_symbol(":TEST");
    s_test_not = system_symbol(":TEST-NOT");
    s_optional = system_symbol("&OPTIONAL");
    s_rest = system_symbol("&REST");
    s_aux = system_symbol("&AUX");
    console_input_node = make_stream(&console_in);
    s_standard_input = system_variable("*STANDARD-INPUT*", console_input_node);
    console_output_node = make_stream(&console_out);
    s_standard_output = system_variable("*STANDARD-OUTPUT*", console_output_node);
    // These variables start out bound to NIL, not unbound.
    s_evalhook = system_variable("*EVALHOOK*", NIL);
    s_applyhook = system_variable("*APPLYHOOK*", NIL);
    s_tracenable = system_variable("*TRACENABLE*", NIL);
    s_tracelimit = system_variable("*TRACELIMIT*", NIL);
    s_breakenable = system_variable("*BREAKENABLE*", NIL);
    s_gc_flag = system_variable("*GC-FLAG*", NIL);
    enter_type_keywords();
}
