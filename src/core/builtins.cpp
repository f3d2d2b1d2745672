// The built-in registry: entry points of SUBR and FSUBR nodes, and the
// defining of built-ins one by one or a list at a time.
#include "core/builtins.h"

#include <cstdio>
#include <cstdlib>

#include "core/errors.h"
#include "core/store.h"
#include "core/symbols.h"

BuiltinFn entry_points[MAX_ENTRY_POINTS];
static uint32_t entry_count;

// The entry of every index that no built-in was registered under.
static Ref unregistered_entry(Ref) { fail_at_form("bad function"); }

uint32_t register_entry(BuiltinFn fn) {
    if (entry_count == 0)
        for (BuiltinFn& entry : entry_points) entry = unregistered_entry;
    for (uint32_t i = 0; i < entry_count; ++i)
        if (entry_points[i] == fn) return i;
    if (entry_count == MAX_ENTRY_POINTS) {
        std::fputs("fatal: too many built-in entry points\n", stderr);
        std::abort();
    }
    entry_points[entry_count] = fn;
    return entry_count++;
}

void define_builtin(const char* name, uint8_t kind, BuiltinFn fn) {
    RootFrame roots = open_root_frame();
    Ref sym;
    roots.protect(sym);
    sym = intern_static(name);
    set_symbol_value(sym, make_builtin(register_entry(fn), kind));
    roots.close();
}

void define_builtins(const BuiltinRow* rows, int count) {
    for (int i = 0; i < count; ++i) define_builtin(rows[i].name, rows[i].kind, rows[i].fn);
}
