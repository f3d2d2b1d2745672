// Symbols, property lists, the 199-bucket symbol table and the variable
// Environment (deep binding through frames of (symbol . value) pairs and
// object frames).
#pragma once

#include "core/node.h"
#include "core/store.h"

constexpr int OBARRAY_SIZE = 199;

// The current Environment: a list of frames, innermost first. A GC root.
extern Ref environment;
// The symbols *OBARRAY* and *UNBOUND* (NIL until the table is set up), and
// the table made at start-up: a GC root, so that a program that drops or
// replaces *OBARRAY*'s value cannot lose the system's own symbols.
extern Ref s_obarray;
extern Ref initial_obarray;
extern Ref s_unbound;

int hash_name(const char* name, int size);
Ref new_symbol(const char* name, bool constant);
Ref enter_symbol(const char* name, bool constant);
inline Ref intern_static(const char* name) { return enter_symbol(name, true); }
void init_symbol_table();

Ref find_prop(Ref sym, Ref indicator);
Ref get_prop(Ref sym, Ref indicator);
void put_prop(Ref sym, Ref value, Ref indicator);
void rem_prop(Ref sym, Ref indicator);

Ref get_value(Ref sym);
// Reports an unbound variable (continuable): returns when the user
// continues from the break loop.
void unbound_variable(Ref sym);
void set_value(Ref sym, Ref value);
// A new empty frame in front of env.
inline Ref push_frame(Ref env) { return make_cons(NIL, env); }
void bind_var(Ref sym, Ref value, Ref env);

// Binds sym to value in the first frame of env, which the caller keeps
// protected: the binding pair, then the frame cell that holds it. For a
// frame the caller has just made, with nothing evaluated since; bind_var
// binds into one that Lisp code may have seen.
inline void bind_in_protected_frame(Ref sym, Ref value, Ref env) {
    Ref pair = make_cons(sym, value);
    set_fresh_car(env, make_cons(pair, car(env)));
}
