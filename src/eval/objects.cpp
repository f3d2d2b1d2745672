// The object system. Every object is an OBJECT node whose element 0 is its
// class; a class is an object of class CLASS whose elements 1 to 7 hold the
// class slots. A message (object selector arg...) is looked up from the
// object's class up the superclass chain and runs either a built-in method
// (a SUBR) or a (formals . body) given by :ANSWER, in a fresh environment of
// two frames: SELF and the arguments, over the object frame (object . class)
// through which the instance and class variables read and assign like
// ordinary variables.
//
// A variable's place and a message's entry along a class chain are kept in
// the cache of class-chain lookups (eval/class_cache.h) for each class and
// name, until a store that could change them moves the class epoch.
//
// Classes can be damaged from Lisp (SETQ of a slot name inside a method of
// CLASS, an instance given as a superclass), so every read of an element is
// checked against the element count: a missing or malformed slot never makes
// us read outside an element block.
#include "eval/objects.h"

#include "core/args.h"
#include "core/builtins.h"
#include "core/errors.h"
#include "core/gc.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/class_cache.h"
#include "eval/eval.h"
#include "io/printer.h"

// The built-in classes, also the values of the symbols CLASS and OBJECT,
// and SELF and the two selectors that construction follows: collector
// roots (init_object_system), since a program may give CLASS and OBJECT
// other values or empty the symbol table.
static Ref class_class = NIL;
static Ref object_class = NIL;
static Ref s_self = NIL;
static Ref s_new = NIL;
static Ref s_isnew = NIL;

static_assert(CLASS_OBJECT_ELEMENTS == SLOT_IVARTOTAL + 1, "the store knows how large a class is");

static const char BAD_COUNT[] = "bad value for instance variable count";

// ---- Walks that a circle would make endless --------------------------------

// The MESSAGES and CVARS lists and the superclass chains that a send or a
// lookup follows are the program's to change, and one made circular fails
// with "circular list" instead of running forever. Real ones are short, so
// a walk first runs on a budget of steps with no guard state to keep, and
// only one that spends it is made again from its start under a CycleGuard
// for each list. A walk changes nothing, and a guard can only stop it at a
// cell it has passed before, when every check the walk makes there has been
// made once; so the second run finds what a guarded walk would have and
// raises the same error at the same point.
//
// Each kind of walk also reads element blocks its own way: on a budget as
// the nodes name them, under guards through the store's checks of what
// POKE may have changed (core/store.h). Once POKE has written nodes, every
// walk runs under guards, so that the budgeted one makes no call and tests
// no flag in its loops.

// The steps of a walk before it is made again under guards: far more than
// any class chain or class list a program builds.
constexpr int UNGUARDED_STEPS = 4096;

// Step counting on a budget that every list of the walk shares: once it is
// spent, every step is refused and the walk gives up.
class BudgetSteps {
public:
    struct ListSteps {
        int* left;
        bool step(Ref) { return --*left >= 0; }
    };
    ListSteps list_steps() { return ListSteps{&left_}; }
    bool spent() const { return left_ < 0; }
    static ElementSpan elements(Ref v) { return ElementSpan{named_elements(v), named_size(v)}; }

private:
    int left_ = UNGUARDED_STEPS;
};

// Step checking with a CycleGuard for each list: no step is refused.
struct GuardedSteps {
    struct ListSteps {
        CycleGuard guard;
        bool step(Ref cell) {
            guard.step(cell);
            return true;
        }
    };
    ListSteps list_steps() { return ListSteps{}; }
    static ElementSpan elements(Ref v) { return vector_span(v); }
};

template <typename Walk, typename... Args>
[[gnu::noinline, gnu::cold]] static auto walk_guarded(Walk walk, Args... args) {
    GuardedSteps steps;
    return walk(steps, args...);
}

// The answer of walk(steps, args...), a walk that gives up (answering
// nothing) when a step is refused: on a budget, and again under guards if
// it ran out. The walk takes its operands as arguments rather than
// capturing them, so that they reach the second run in registers.
template <typename Walk, typename... Args>
static inline auto checked_walk(Walk walk, Args... args) {
    if (nodes_poked) return walk_guarded(walk, args...);
    BudgetSteps budget;
    auto found = walk(budget, args...);
    if (budget.spent()) found = walk_guarded(walk, args...);
    return found;
}

// ---- Class layout ---------------------------------------------------------

// Element blocks read as every other module reads them, for what is not
// a walk.
struct StoreElements {
    static ElementSpan elements(Ref v) { return vector_span(v); }
};

// Whether r has the element block of a class (its class and the seven
// slots), as Reader::elements reads element blocks.
template <typename Reader = StoreElements>
static bool has_class_slots(Ref r) {
    return is_object(r) && Reader::elements(r).size > SLOT_IVARTOTAL;
}

// A class slot, or NIL when k has no such slot.
static Ref class_slot(Ref k, int slot) { return has_class_slots(k) ? vector_ref(k, slot) : NIL; }

// The class slots of a receiver that is about to be changed; an object
// without them cannot be one, and is refused like a class without counts.
template <typename Reader = StoreElements>
static const Ref* require_class_slots(Ref k) {
    if (!has_class_slots<Reader>(k)) fail_at_form(BAD_COUNT);
    return Reader::elements(k).elements;
}

// Element 0 of an object: its class.
static Ref class_of(Ref object) {
    ElementSpan span = vector_span(object);
    return span.size > 0 ? span.elements[0] : NIL;
}

// The value of an IVARCNT or IVARTOTAL slot as a 16-bit number.
static int16_t count_value(Ref n) {
    if (!is_fixnum(n)) fail_at_form(BAD_COUNT);
    return fixnum_low16(n);
}

// IVARCNT or IVARTOTAL of a class as a 16-bit number.
static int16_t class_count(Ref k, int slot) { return count_value(class_slot(k, slot)); }

static int list_cells(Ref list) {
    int n = 0;
    CycleGuard guard;
    for (; is_cons(list); list = cdr(list)) {
        guard.step(list);
        n++;
    }
    return n;
}

// The instance variables that one class adds, in IVARS order, each with the
// element of the instance that holds it. The walk ends with the shorter of
// the IVARS list and the IVARCNT count.
struct IvarWalk {
    Ref names;
    int total;  // IVARTOTAL: the element that holds the class's last variable
    int left;   // the variables the count still allows
};

// The walk from the class slots of a class, read from its element block.
[[gnu::always_inline]] static inline IvarWalk ivars_in(const Ref* slots) {
    int total = count_value(slots[SLOT_IVARTOTAL]);
    int count = count_value(slots[SLOT_IVARCNT]);
    return {slots[SLOT_IVARS], total, count};
}

static IvarWalk ivars_added_by(Ref k) { return ivars_in(require_class_slots(k)); }

// The walk counts down, so that the element of a name, which a lookup
// needs only when the name matches, is not kept up at every step.
static bool next_ivar(IvarWalk* w, Ref* name, int* element) {
    if (w->left <= 0 || !is_cons(w->names)) return false;
    *name = car(w->names);
    w->left--;
    *element = w->total - w->left;
    w->names = cdr(w->names);
    return true;
}

// Whether element e of the object exists and holds an instance variable.
static bool is_ivar_element(Ref object, int e) { return e >= 1 && e < vector_size(object); }

// ---- Variables of an object frame ----------------------------------------

// The cell of sym among the class variables of the class with these
// slots, or null.
template <typename Steps>
static Ref* class_variable_cell(const Ref* slots, Ref sym, Steps& steps) {
    Ref cvals = slots[SLOT_CVALS];
    int j = 0;
    auto walk = steps.list_steps();
    for (Ref names = slots[SLOT_CVARS]; is_cons(names); names = cdr(names), j++) {
        if (!walk.step(names)) return nullptr;
        if (car(names) == sym) {
            if (!is_array(cvals)) return nullptr;
            ElementSpan values = Steps::elements(cvals);
            return j < values.size ? values.elements + j : nullptr;
        }
    }
    return nullptr;
}

// Where sym is held as seen from an object frame whose class is k: from
// the method class up to the root, each class's own instance variables,
// then its class variables. The instance is the frame's object, whose
// element must exist for its variable to be found; or ANY_INSTANCE, for a
// find that holds for every instance of k: the walk then stops at the first
// instance variable of the name that some instance could have. Nothing is
// found when no class there has the variable, or when a step is refused
// (each later step is refused too, so the walk ends at the next class).
// Every lookup that passes an object frame runs this for each class on the
// chain, so each class's slots are read once, from its element block.
constexpr Ref ANY_INSTANCE = NIL;

template <typename Steps>
static VariablePlace find_var_place(Ref k, Ref sym, Ref instance, Steps& steps) {
    auto chain = steps.list_steps();
    while (is_object(k)) {
        if (!chain.step(k)) return {};
        const Ref* slots = require_class_slots<Steps>(k);
        IvarWalk w = ivars_in(slots);
        Ref name;
        int e;
        while (next_ivar(&w, &name, &e))
            if (name == sym) {
                if (e < 1) break;
                if (instance == ANY_INSTANCE) return {e, nullptr};
                ElementSpan object = Steps::elements(instance);
                if (e >= object.size) break;
                return {e, object.elements + e};
            }
        if (Ref* cell = class_variable_cell(slots, sym, steps)) return {0, cell};
        k = slots[SLOT_SUPERCLASS];
    }
    return {};
}

// What the walk(steps, cls, sym) from a class finds, from the cache or
// else from a walk on a budget, which the cache then keeps; false, with
// nothing kept, when the walk spent its budget (the caller then walks as
// checked_walk does). Not for a store that POKE has written.
template <typename Found, int BITS, typename Walk>
static inline bool cached_walk(ClassCache<Found, BITS>& cache, Walk walk, Ref cls, Ref sym, Found* found) {
    if (const Found* known = cache.find(cls, sym)) {
        *found = *known;
        return true;
    }
    BudgetSteps budget;
    *found = walk(budget, cls, sym);
    if (budget.spent()) return false;
    cache.keep(cls, sym, *found);
    return true;
}

// The cell of sym for the instance of a frame, from the place its class
// chain holds sym for any instance; false when the instance lacks the
// element, where the walk for that very instance goes on past it.
static inline bool cell_from_place(VariablePlace place, Ref instance, Ref** cell) {
    if (place.element == 0) {
        *cell = place.cell;
        return true;
    }
    if (place.element >= named_size(instance)) return false;
    *cell = named_elements(instance) + place.element;
    return true;
}

// The two walks of a variable: the one the cache keeps, from a class for
// any instance, and the one for a frame's own instance.
constexpr auto place_for_any_instance = [](auto& steps, Ref k, Ref sym) {
    return find_var_place(k, sym, ANY_INSTANCE, steps);
};
constexpr auto cell_in_frame = [](auto& steps, Ref frame, Ref sym) {
    return find_var_place(cdr(frame), sym, car(frame), steps).cell;
};

Ref* instance_var_cell(Ref frame, Ref sym) {
    VariablePlace place;
    Ref* cell;
    if (!nodes_poked && cached_walk(variable_cache, place_for_any_instance, cdr(frame), sym, &place) &&
        cell_from_place(place, car(frame), &cell))
        return cell;
    return checked_walk(cell_in_frame, frame, sym);
}

// ---- Messages -------------------------------------------------------------

// The entry of selector in a MESSAGES list, or NIL (also when a step is
// refused). Most entries hold another selector, so an entry's first field
// is compared before the entry is checked for being a CONS (every node has
// a first field to compare).
template <typename Steps>
static Ref listed_message(Ref messages, Ref selector, Steps& steps) {
    auto walk = steps.list_steps();
    for (Ref m = messages; is_cons(m); m = cdr(m)) {
        if (!walk.step(m)) return NIL;
        Ref entry = car(m);
        if (first_field(entry) == selector && is_cons(entry)) return entry;
    }
    return NIL;
}

// The entry of selector in the MESSAGES of cls or the first class above it
// that has one, which is the method class; or no entry (also when a step is
// refused). An object without the class slots has no messages and no
// superclass, so the search ends there.
template <typename Steps>
static MessagePlace inherited_message(Ref cls, Ref selector, Steps& steps) {
    auto chain = steps.list_steps();
    while (has_class_slots<Steps>(cls)) {
        if (!chain.step(cls)) return {};
        const Ref* slots = Steps::elements(cls).elements;
        Ref entry = listed_message(slots[SLOT_MESSAGES], selector, steps);
        if (entry != NIL) return {entry, cls};
        cls = slots[SLOT_SUPERCLASS];
    }
    return {};
}

// The entry of selector from cls up and the class that holds it: kept in
// the cache, or as the walk finds it.
static MessagePlace find_message(Ref cls, Ref selector) {
    auto walk = [](auto& steps, Ref c, Ref s) { return inherited_message(c, s, steps); };
    MessagePlace place;
    if (!nodes_poked && cached_walk(message_cache, walk, cls, selector, &place)) return place;
    return checked_walk(walk, cls, selector);
}

// The entry of selector in k's own MESSAGES, added at the front as
// (selector . NIL) when missing.
static Ref find_or_add_message(Ref k, Ref selector) {
    require_class_slots(k);
    Ref entry = checked_walk([](auto& steps, Ref m, Ref s) { return listed_message(m, s, steps); },
                             vector_ref(k, SLOT_MESSAGES), selector);
    if (entry != NIL) return entry;
    entry = make_cons(selector, NIL);
    vector_set(k, SLOT_MESSAGES, make_cons(entry, vector_ref(k, SLOT_MESSAGES)));
    return entry;
}

Ref send_message(Ref object, Ref cls, Ref selector, Ref args) {
    MessagePlace found = find_message(cls, selector);
    if (found.entry == NIL) fail_with("no method for this message", selector);
    cls = found.method_class;
    Ref method = cdr(found.entry);
    if (!is_type(method, SUBR) && !is_cons(method)) fail_at_form("bad method");

    // The caller's environment is reachable from nothing else while the
    // method runs; the method is kept too, since its body may answer the
    // selector anew, which unlinks it from the class.
    RootFrame roots = open_root_frame();
    Ref old_env = environment, env = NIL, result = NIL;
    roots.keep(args, method, old_env, env, result);
    env = make_cons(make_cons(object, cls), NIL);
    env = push_frame(env);
    bind_in_protected_frame(s_self, object, env);
    if (is_type(method, SUBR)) {
        environment = env;
        result = builtin_entry(method)(args);
    } else {
        // A method without formals sent without arguments binds nothing.
        Ref formals = car(method);
        if (formals != NIL || args != NIL) bind_formals(formals, args, env);
        environment = env;
        result = evaluate_body(cdr(method));
    }
    environment = old_env;

    // Whatever answers :NEW, its new object is then initialised. A result
    // that is not an object has no class and so no :ISNEW.
    if (selector == s_new && result != NIL)
        send_message(result, is_object(result) ? class_of(result) : NIL, s_isnew, args);
    roots.close();
    return result;
}

// The selector may be a symbol that nothing else holds, for instance one
// made by MAKE-SYMBOL, so it is kept while the arguments are evaluated.
Ref send_to_object(Ref object, Ref forms) {
    RootFrame roots = open_root_frame();
    Ref selector;
    roots.protect(selector);
    selector = next_evaluated_arg_of_type(SYMBOL, &forms);
    Ref args = forms != NIL ? evaluate_args(forms) : NIL;  // no call for a message without arguments
    Ref result = send_message(object, class_of(object), selector, args);
    roots.close();
    return result;
}

// ---- Built-in methods -----------------------------------------------------

// The receiver of the running built-in method.
static Ref receiver() { return get_value(s_self); }

// CLASS :NEW: a new instance of the receiver, all variables NIL. The
// arguments are for the :ISNEW that send_message sends it next.
static Ref class_new(Ref) {
    Ref self = receiver();
    int n = class_count(self, SLOT_IVARTOTAL);
    if (n < 0) fail_at_form(BAD_COUNT);
    return make_object(self, n);
}

// CLASS :ISNEW ivars [cvars [superclass]]: fills in a new class. The
// superclass's count is read first, so a bad superclass changes nothing.
static Ref class_isnew(Ref args) {
    Ref self = receiver();
    Ref ivars = next_arg_of_type(CONS, &args);
    Ref cvars = more_args(args) ? next_arg_of_type(CONS, &args) : NIL;
    Ref superclass = more_args(args) ? next_arg_of_type(OBJECT, &args) : object_class;
    check_no_more_args(args);
    int inherited = class_count(superclass, SLOT_IVARTOTAL);
    require_class_slots(self);

    RootFrame roots = open_root_frame();
    Ref cvals, count;
    roots.protect(cvals, count);
    int n = list_cells(ivars);
    cvals = make_array(list_cells(cvars));
    count = make_fixnum(n);
    Ref total = make_fixnum(n + inherited);
    vector_set(self, SLOT_IVARS, ivars);
    vector_set(self, SLOT_CVARS, cvars);
    vector_set(self, SLOT_CVALS, cvals);
    vector_set(self, SLOT_SUPERCLASS, superclass);
    vector_set(self, SLOT_IVARCNT, count);
    vector_set(self, SLOT_IVARTOTAL, total);
    roots.close();
    return self;
}

// CLASS :ANSWER selector formals body: defines or replaces a method; a
// replaced one keeps its place in the list.
static Ref class_answer(Ref args) {
    Ref self = receiver();
    Ref selector = next_arg_of_type(SYMBOL, &args);
    Ref formals = next_arg_of_type(CONS, &args);
    Ref body = next_arg_of_type(CONS, &args);
    check_no_more_args(args);
    Ref entry = find_or_add_message(self, selector);
    set_cdr(entry, make_cons(formals, body));
    return self;
}

// OBJECT :ISNEW: nothing to initialise, and so no arguments allowed.
static Ref object_isnew(Ref args) {
    check_no_more_args(args);
    return receiver();
}

static Ref object_class_of(Ref args) {
    check_no_more_args(args);
    return class_of(receiver());
}

// OBJECT :SHOW [stream]: the receiver, its class, then the instance
// variables, those of the receiver's own class first.
static Ref object_show(Ref args) {
    RootFrame roots = open_root_frame();
    Ref stream;
    roots.protect(stream);
    stream = more_args(args) ? next_stream_arg(&args) : get_value(s_standard_output);
    check_no_more_args(args);
    Ref self = receiver();
    put_chars(stream, "Object is ");
    print_expr(stream, self, true);
    put_chars(stream, ", Class is ");
    print_expr(stream, class_of(self), true);
    put_newline(stream);
    CycleGuard chain;
    for (Ref k = class_of(self); is_object(k); k = class_slot(k, SLOT_SUPERCLASS)) {
        chain.step(k);
        IvarWalk w = ivars_added_by(k);
        Ref name;
        int e;
        while (next_ivar(&w, &name, &e)) {
            if (!is_ivar_element(self, e)) continue;
            put_chars(stream, "  ");
            print_expr(stream, name, true);
            put_chars(stream, " = ");
            print_expr(stream, vector_ref(self, e), true);
            put_newline(stream);
        }
    }
    roots.close();
    return self;
}

// OBJECT :SENDSUPER selector arg...: the lookup starts above the receiver's
// own class, whichever class's method is running.
static Ref object_sendsuper(Ref args) {
    Ref selector = next_arg_of_type(SYMBOL, &args);
    Ref self = receiver();
    return send_message(self, class_slot(class_of(self), SLOT_SUPERCLASS), selector, args);
}

// ---- Start-up -------------------------------------------------------------

// A class object of the given name with n instance variables of its own
// and none inherited, made the name's global value.
static Ref define_builtin_class(const char* name, int n) {
    Ref sym = intern_static(name);
    Ref k = make_object(class_class, CLASS_SLOT_COUNT);
    set_symbol_value(sym, k);
    Ref count = make_fixnum(n);
    vector_set(k, SLOT_IVARCNT, count);
    vector_set(k, SLOT_IVARTOTAL, count);
    vector_set(k, SLOT_SUPERCLASS, object_class);
    return k;
}

static void add_builtin_method(Ref k, const char* selector, BuiltinFn fn) {
    Ref entry = find_or_add_message(k, intern_static(selector));
    set_cdr(entry, make_builtin(register_entry(fn), SUBR));
}

// The names of CLASS's instance variables, elements 1 to 7 of a class.
static const char* const CLASS_SLOT_NAMES[CLASS_SLOT_COUNT] = {
    "MESSAGES", "IVARS", "CVARS", "CVALS", "SUPERCLASS", "IVARCNT", "IVARTOTAL",
};

void init_object_system() {
    class_class = object_class = NIL;
    static Ref* const roots[] = {&class_class, &object_class, &s_self, &s_new, &s_isnew};
    for (Ref* root : roots) add_gc_root(root);
    s_self = intern_static("SELF");
    s_new = intern_static(":NEW");
    s_isnew = intern_static(":ISNEW");

    class_class = define_builtin_class("CLASS", CLASS_SLOT_COUNT);
    vector_set(class_class, 0, class_class);
    object_class = define_builtin_class("OBJECT", 0);
    vector_set(class_class, SLOT_SUPERCLASS, object_class);

    for (int i = CLASS_SLOT_COUNT - 1; i >= 0; i--) {
        Ref name = intern_static(CLASS_SLOT_NAMES[i]);
        vector_set(class_class, SLOT_IVARS, make_cons(name, vector_ref(class_class, SLOT_IVARS)));
    }

    add_builtin_method(class_class, ":NEW", class_new);
    add_builtin_method(class_class, ":ISNEW", class_isnew);
    add_builtin_method(class_class, ":ANSWER", class_answer);
    add_builtin_method(object_class, ":ISNEW", object_isnew);
    add_builtin_method(object_class, ":CLASS", object_class_of);
    add_builtin_method(object_class, ":SHOW", object_show);
    add_builtin_method(object_class, ":SENDSUPER", object_sendsuper);
}
