// The special forms that quote, make closures, assign and define: QUOTE,
// FUNCTION, BACKQUOTE, LAMBDA, SETQ, SETF, DEFUN and DEFMACRO, with the
// expansion of backquote templates and the stores into SETF places.
//
// All of them are FSUBRs: they receive their argument forms unevaluated and
// evaluate exactly what they need, in the order a program can observe
// (a SETF value form before anything inside its place).
#include "eval/forms.h"

#include "core/args.h"
#include "core/errors.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/eval.h"

// ---- Closures ---------------------------------------------------------------

// A closure of fresh CONSes, ((kind formals . body) . Environment), with the
// body list shared with the defining form.
static Ref make_closure(Ref kind, Ref formals, Ref body) {
    RootFrame roots = open_root_frame();
    Ref lambda;
    roots.protect(lambda);
    lambda = make_cons(formals, body);
    lambda = make_cons(kind, lambda);
    Ref closure = make_cons(lambda, environment);
    roots.close();
    return closure;
}

Ref bi_quote(Ref args) {
    if (!is_cons(args)) fail_at_form("too few arguments");
    if (cdr(args) != NIL) fail_at_form("too many arguments");
    return car(args);
}

// (FUNCTION (LAMBDA ...)) closes the very lambda list over the current
// Environment; (FUNCTION name) is the name's value, local bindings included.
Ref bi_function(Ref args) {
    Ref form = next_arg(&args);
    check_no_more_args(args);
    if (is_cons(form) && car(form) == s_lambda) return make_cons(form, environment);
    if (is_symbol(form)) return get_value(form);
    fail_with("not a function", form);
}

Ref bi_lambda(Ref args) {
    Ref formals = next_arg_of_type(CONS, &args);
    return make_closure(s_lambda, formals, args);
}

// DEFUN and DEFMACRO: the closure goes where SETQ would put a value, so a
// definition inside a binding of its name assigns that binding.
static Ref define_function(Ref args, Ref kind) {
    Ref name = next_arg_of_type(SYMBOL, &args);
    Ref formals = next_arg_of_type(CONS, &args);
    set_value(name, make_closure(kind, formals, args));
    return name;
}

Ref bi_defun(Ref args) { return define_function(args, s_lambda); }
Ref bi_defmacro(Ref args) { return define_function(args, s_macro); }

// ---- Backquote --------------------------------------------------------------

// Ends a list being built with x as the rest after its last cell: the
// value of a COMMA tail, or the template's final atom.
static Ref finish_with_tail(ListBuilder* list, Ref x) {
    if (list->tail == NIL) return x;
    set_cdr(list->tail, x);
    return list->head;
}

// Expands a template: every CONS without a comma is copied afresh, a COMMA
// form (in element or tail position) is replaced by its value, and a
// COMMA-AT element by fresh copies of the top-level cells of its value (a
// dotted tail or a non-list value contributes nothing). The spine of the
// template is walked in a loop, so long templates need no deep recursion;
// only element templates nest. The spine and every spliced list are walked
// under a CycleGuard, since each step makes a cell.
static Ref expand_backquote(Ref tmpl) {
    RootFrame roots = open_root_frame();
    ListBuilder list;
    Ref spliced;
    roots.protect_list(list);
    roots.protect(spliced);
    CycleGuard spine;
    for (; is_cons(tmpl); tmpl = cdr(tmpl)) {
        spine.step(tmpl);
        Ref element = car(tmpl);
        if (element == s_comma) {
            if (!is_cons(cdr(tmpl))) fail_at_form("bad comma expression");
            Ref result = finish_with_tail(&list, evaluate(car(cdr(tmpl))));
            roots.close();
            return result;
        }
        if (is_cons(element) && car(element) == s_comma_at) {
            if (!is_cons(cdr(element))) fail_at_form("bad comma-at expression");
            spliced = evaluate(car(cdr(element)));
            CycleGuard guard;
            for (Ref cell = spliced; is_cons(cell); cell = cdr(cell)) {
                guard.step(cell);
                list.add(car(cell));
            }
            continue;
        }
        list.add(expand_backquote(element));
    }
    Ref result = finish_with_tail(&list, tmpl);
    roots.close();
    return result;
}

Ref bi_backquote(Ref args) {
    Ref tmpl = next_arg(&args);
    check_no_more_args(args);
    return expand_backquote(tmpl);
}

// ---- Assignment -------------------------------------------------------------

// The value form is evaluated here rather than through next_evaluated_arg,
// so that the argument list stays in a register: SETQ is a loop's commonest
// statement.
Ref bi_setq(Ref args) {
    Ref value = NIL;
    while (args != NIL) {
        Ref sym = next_arg_of_type(SYMBOL, &args);
        value = evaluate(next_arg(&args));
        set_value(sym, value);
    }
    return value;
}

// (CAR x) and (CDR x): x must be a CONS, NIL is refused as a list to change.
static void store_cell(Ref head, Ref args, Ref value) {
    Ref cell = next_evaluated_arg_of_type(CONS, &args);
    check_no_more_args(args);
    if (cell == NIL) fail_with("bad argument type", NIL);
    if (head == s_car)
        set_car(cell, value);
    else
        relink_cdr(cell, value);
}

// (NTH n list): a list that runs out first stores nothing; n of 0 or less
// stores into the first cell.
static void store_nth(Ref args, Ref value) {
    int16_t n = fixnum_low16(next_evaluated_arg_of_type(FIXNUM, &args));
    Ref list = next_evaluated_arg_of_type(CONS, &args);
    check_no_more_args(args);
    for (; n > 0 && is_cons(list); n--) list = cdr(list);
    if (is_cons(list)) set_car(list, value);
}

// (GET symbol indicator): the symbol is held while the indicator form runs.
static void store_property(Ref args, Ref value) {
    RootFrame roots = open_root_frame();
    Ref sym;
    roots.protect(sym);
    sym = next_evaluated_arg_of_type(SYMBOL, &args);
    Ref indicator = next_evaluated_arg_of_type(SYMBOL, &args);
    check_no_more_args(args);
    put_prop(sym, value, indicator);
    roots.close();
}

// (SYMBOL-VALUE symbol) sets the global value, whatever binds the symbol;
// (SYMBOL-PLIST symbol) replaces the property list.
static void store_symbol_field(Ref head, Ref args, Ref value) {
    Ref sym = next_evaluated_arg_of_type(SYMBOL, &args);
    check_no_more_args(args);
    if (head == s_symbol_value)
        set_symbol_value(sym, value);
    else
        set_symbol_plist(sym, value);
}

// (AREF array index): the array is held while the index form runs.
static void store_element(Ref args, Ref value) {
    RootFrame roots = open_root_frame();
    Ref array;
    roots.protect(array);
    array = next_evaluated_arg_of_type(ARRAY, &args);
    Ref index = next_evaluated_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    int16_t i = fixnum_low16(index);
    if (i < 0 || i >= vector_size(array)) fail_with("index out of range", index);
    vector_set(array, static_cast<unsigned>(i), value);
    roots.close();
}

// Stores into a place written as a list: its first element, a symbol,
// names the kind of place; the argument forms are evaluated left to right
// and checked for surplus before anything is stored.
static void store_place(Ref place, Ref value) {
    Ref args = place;
    Ref head = next_arg_of_type(SYMBOL, &args);
    if (head == s_car || head == s_cdr)
        store_cell(head, args, value);
    else if (head == s_nth)
        store_nth(args, value);
    else if (head == s_get)
        store_property(args, value);
    else if (head == s_symbol_value || head == s_symbol_plist)
        store_symbol_field(head, args, value);
    else if (head == s_aref)
        store_element(args, value);
    else
        fail_at_form("bad place form");
}

// The value form of each pair is evaluated before anything inside its
// place, and the value is held while the place's forms run.
Ref bi_setf(Ref args) {
    RootFrame roots = open_root_frame();
    Ref value;
    roots.protect(value);
    while (args != NIL) {
        Ref place = next_arg(&args);
        value = next_evaluated_arg(&args);
        if (is_symbol(place))
            set_value(place, value);
        else if (is_cons(place))
            store_place(place, value);
        else
            fail_at_form("bad place form");
    }
    roots.close();
    return value;
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow FORM_BUILTINS[] = {
    {"QUOTE", FSUBR, bi_quote},
    {"FUNCTION", FSUBR, bi_function},
    {"BACKQUOTE", FSUBR, bi_backquote},
    {"LAMBDA", FSUBR, bi_lambda},
    {"SETQ", FSUBR, bi_setq},
    {"SETF", FSUBR, bi_setf},
    {"DEFUN", FSUBR, bi_defun},
    {"DEFMACRO", FSUBR, bi_defmacro},
};
// clang-format on
const int FORM_BUILTIN_COUNT = sizeof FORM_BUILTINS / sizeof FORM_BUILTINS[0];
