// Symbols and the symbol table, property lists, and variable lookup and
// assignment through the Environment's frames.
#include "core/symbols.h"

#include "core/args.h"
#include "core/errors.h"
#include "core/gc.h"
#include "core/hooks.h"
#include "core/store.h"

Ref environment;      // GC root: the current lexical bindings
Ref s_obarray;        // GC root: the symbol table's own symbol
Ref s_unbound;        // GC root (add_gc_root): the value of every unbound symbol
Ref initial_obarray;  // GC root: the table made at start-up

int hash_name(const char* name, int size) {
    uint16_t h = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        int16_t c = static_cast<int8_t>(*p);  // characters above 127 count as negative
        h = static_cast<uint16_t>((h << 2) ^ static_cast<uint16_t>(c));
    }
    int r = static_cast<int16_t>(h) % size;
    return r < 0 ? -r : r;
}

Ref new_symbol(const char* name, bool constant) {
    Ref sym = make_symbol_node(name, constant);
    set_symbol_value(sym, name[0] == ':' ? sym : s_unbound);
    return sym;
}

// Whether table is an array of all the buckets.
static bool is_symbol_table(Ref table) { return is_array(table) && vector_size(table) >= OBARRAY_SIZE; }

// The table symbols are entered in: the value of *OBARRAY* while that is an
// array of all the buckets, else the table made at start-up (a program that
// sets *OBARRAY* to something else must not make the reader index outside
// an array). Only POKE can spoil the one made at start-up.
static Ref symbol_table() {
    Ref table = symbol_value(s_obarray);
    if (is_symbol_table(table)) return table;
    if (!is_symbol_table(initial_obarray)) fail_at_form("bad node type");
    return initial_obarray;
}

static Ref find_in_bucket(Ref bucket, const char* name) {
    for (; is_cons(bucket); bucket = cdr(bucket)) {
        Ref sym = car(bucket);
        if (is_symbol(sym) && std::strcmp(string_text(symbol_pname(sym)), name) == 0) return sym;
    }
    return NIL;
}

Ref enter_symbol(const char* name, bool constant) {
    if (std::strcmp(name, "NIL") == 0) return NIL;
    int h = hash_name(name, OBARRAY_SIZE);
    Ref found = find_in_bucket(vector_ref(symbol_table(), h), name);
    if (found != NIL) return found;
    RootFrame roots = open_root_frame();
    Ref cell;
    roots.protect(cell);
    cell = make_cons(NIL, vector_ref(symbol_table(), h));
    Ref sym = new_symbol(name, constant);
    set_car(cell, sym);
    vector_set(symbol_table(), h, cell);
    roots.close();
    return sym;
}

void init_symbol_table() {
    s_unbound = NIL;
    s_obarray = new_symbol("*OBARRAY*", true);
    initial_obarray = NIL;
    initial_obarray = make_array(OBARRAY_SIZE);
    Ref table = initial_obarray;
    set_symbol_value(s_obarray, table);
    vector_set(table, hash_name("*OBARRAY*", OBARRAY_SIZE), make_cons(s_obarray, NIL));
    add_gc_root(&s_unbound);
    s_unbound = intern_static("*UNBOUND*");
    set_symbol_value(s_unbound, s_unbound);
}

// ---- Property lists -------------------------------------------------------

Ref find_prop(Ref sym, Ref indicator) {
    StepBound bound;  // a circular list without the indicator: "circular list"
    for (Ref p = symbol_plist(sym); is_cons(p) && is_cons(cdr(p)); p = cdr(cdr(p))) {
        if (car(p) == indicator) return cdr(p);
        bound.step();
    }
    return NIL;
}

Ref get_prop(Ref sym, Ref indicator) { return car(find_prop(sym, indicator)); }

void put_prop(Ref sym, Ref value, Ref indicator) {
    Ref cell = find_prop(sym, indicator);
    if (cell != NIL) {
        set_car(cell, value);
        return;
    }
    RootFrame roots = open_root_frame();
    Ref inner;
    roots.keep(sym);
    roots.keep(indicator);
    roots.protect(inner);
    inner = make_cons(value, symbol_plist(sym));
    set_symbol_plist(sym, make_cons(indicator, inner));
    roots.close();
}

void rem_prop(Ref sym, Ref indicator) {
    Ref prev_value_cell = NIL;
    Ref p = symbol_plist(sym);
    while (is_cons(p) && is_cons(cdr(p))) {
        Ref next = cdr(cdr(p));
        if (car(p) == indicator) {
            if (prev_value_cell == NIL)
                set_symbol_plist(sym, next);
            else
                set_cdr(prev_value_cell, next);
        } else {
            prev_value_cell = cdr(p);
        }
        p = next;
    }
}

// ---- Variables ------------------------------------------------------------

static inline bool is_object_frame(Ref frame) { return is_cons(frame) && is_object(car(frame)); }

// Finds the binding pair of sym in an ordinary frame. Most pairs a walk
// meets bind another symbol, so the symbol is compared first; only a match
// is checked for being a CONS (every node has a first field to compare).
// The answer is a flag rather than a pair or NIL so that no caller tests
// again what the match already showed.
// Bound counts the cells passed: a StepBound once lists may be circular,
// else Uncounted.
struct Uncounted {
    void step() {}
};
template <class Bound = Uncounted>
static inline bool find_binding(Ref frame, Ref sym, Ref* pair_found, Bound&& bound = Bound()) {
    for (; is_cons(frame); frame = cdr(frame)) {
        bound.step();
        Ref pair = car(frame);
        if (first_field(pair) == sym && is_cons(pair)) {
            *pair_found = pair;
            return true;
        }
    }
    return false;
}

// Looking a variable up is the evaluator's commonest step, so the walk over
// ordinary frames makes no call: a binding's value, or the global value
// when no frame binds sym, goes to answer(value, sym); at an object frame
// the walk is handed to past_object(frame, rest, sym), which looks among
// the instance variables and then walks on along the rest of the frames.
// Both are parameters so that every path of get_value ends in a tail call
// (it keeps nothing across a call).
template <Ref (*past_object)(Ref, Ref, Ref), Ref (*answer)(Ref, Ref)>
static inline Ref walk_frames(Ref e, Ref sym) {
    for (; is_cons(e); e = cdr(e)) {
        Ref frame = car(e);
        if (is_object_frame(frame)) return past_object(frame, cdr(e), sym);
        Ref pair;
        if (find_binding(frame, sym, &pair)) return answer(cdr(pair), sym);
    }
    return answer(symbol_value(sym), sym);
}

static Ref lookup_from(Ref e, Ref sym);

// The value of sym seen past an object frame: an instance or class
// variable, or else what the rest of the frames give.
static inline Ref value_past_object_frame(Ref frame, Ref rest, Ref sym) {
    if (Ref* cell = hooks.instance_var_cell(frame, sym)) return *cell;
    return lookup_from(rest, sym);
}

[[gnu::noinline]] static Ref lookup_past_object_frame(Ref frame, Ref rest, Ref sym) {
    return value_past_object_frame(frame, rest, sym);
}

static inline Ref value_as_found(Ref value, Ref) { return value; }

static inline Ref lookup_from(Ref e, Ref sym) {
    return walk_frames<lookup_past_object_frame, value_as_found>(e, sym);
}

void unbound_variable(Ref sym) { fail_continuable("try evaluating symbol again", "unbound variable", sym); }

// Reports the unbound variable (continuable) and, if the user continues,
// looks it up again.
[[gnu::noinline]] static Ref value_after_unbound(Ref sym) {
    unbound_variable(sym);
    return get_value(sym);
}

// A value found for sym, unless it is *UNBOUND*.
static inline Ref bound_value(Ref value, Ref sym) {
    return value != s_unbound ? value : value_after_unbound(sym);
}

[[gnu::noinline]] static Ref bound_value_past_object_frame(Ref frame, Ref rest, Ref sym) {
    return bound_value(value_past_object_frame(frame, rest, sym), sym);
}

// Where sym's value is kept for a walk that counts its steps: the pair that
// binds it in an ordinary frame, or an instance or class variable's cell
// past an object frame (with that object), or neither for the global value.
struct BindingPlace {
    Ref pair;
    Ref* cell;
    Ref object;
};

// The walk of get_value and set_value once a program has relinked lists
// (lists_relinked, core/node.h): the same frames in the same order, every
// cell passed counted against the store's size, so that an Environment
// made circular is "circular list" instead of a lookup that never ends.
[[gnu::noinline]] static BindingPlace find_binding_counted(Ref e, Ref sym) {
    StepBound bound;
    for (; is_cons(e); e = cdr(e)) {
        bound.step();
        Ref frame = car(e);
        if (is_object_frame(frame)) {
            if (Ref* cell = hooks.instance_var_cell(frame, sym)) return BindingPlace{NIL, cell, car(frame)};
            continue;
        }
        Ref pair;
        if (find_binding(frame, sym, &pair, bound)) return BindingPlace{pair, nullptr, NIL};
    }
    return BindingPlace{NIL, nullptr, NIL};
}

[[gnu::noinline]] static Ref get_value_counted(Ref sym) {
    BindingPlace place = find_binding_counted(environment, sym);
    Ref value = place.pair != NIL ? cdr(place.pair) : place.cell ? *place.cell : symbol_value(sym);
    return bound_value(value, sym);
}

Ref get_value(Ref sym) {
    if (lists_relinked) return get_value_counted(sym);
    return walk_frames<bound_value_past_object_frame, bound_value>(environment, sym);
}

// Assignment walks the frames as a lookup does: the pair that binds sym in
// an ordinary frame gets the value, or sym's global value when no frame
// binds it; at an object frame the walk goes on out of line, so that
// set_value too keeps nothing across a call.
static void set_from(Ref e, Ref sym, Ref value);

[[gnu::noinline]] static void set_past_object_frame(Ref frame, Ref rest, Ref sym, Ref value) {
    if (Ref* cell = hooks.instance_var_cell(frame, sym)) {
        note_element_store(car(frame));
        *cell = value;
        return;
    }
    set_from(rest, sym, value);
}

static inline void set_from(Ref e, Ref sym, Ref value) {
    for (; is_cons(e); e = cdr(e)) {
        Ref frame = car(e);
        if (is_object_frame(frame)) return set_past_object_frame(frame, cdr(e), sym, value);
        Ref pair;
        if (find_binding(frame, sym, &pair)) return set_cdr(pair, value);
    }
    set_symbol_value(sym, value);
}

[[gnu::noinline]] static void set_value_counted(Ref sym, Ref value) {
    BindingPlace place = find_binding_counted(environment, sym);
    if (place.pair != NIL) {
        set_cdr(place.pair, value);
    } else if (place.cell) {
        note_element_store(place.object);
        *place.cell = value;
    } else {
        set_symbol_value(sym, value);
    }
}

void set_value(Ref sym, Ref value) {
    if (lists_relinked) return set_value_counted(sym, value);
    set_from(environment, sym, value);
}

// The frame may have been in Lisp's hands (LET* evaluates its init forms in
// it), and its car changed to anything: set_car's test of the old car.
void bind_var(Ref sym, Ref value, Ref env) {
    if (may_match_in_lookup(car(env))) move_class_epoch();
    RootFrame roots = open_root_frame();
    roots.keep(env);
    bind_in_protected_frame(sym, value, env);
    roots.close();
}
