// The built-ins that reach into the evaluator (EVAL, APPLY, FUNCALL,
// EVALHOOK), the global side of symbols (SET, SYMBOL-VALUE, property lists,
// making and interning symbols, GENSYM, HASH), arrays (MAKE-ARRAY, AREF) and
// the error and break machinery (ERROR, CERROR, BREAK and the three exits
// from a break loop).
//
// EVAL, APPLY, FUNCALL and EVALHOOK work in the current Environment, so they
// see the bindings of the LET or function they are called from; SET and
// SYMBOL-VALUE touch only the global value held in the symbol itself.
#include "eval/evalfns.h"

#include <cstdio>
#include <cstring>

#include "core/args.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/eval.h"

// ---- Evaluator access -----------------------------------------------------

// Applies a function value to an argument list that is not evaluated again.
// A symbol stands for its value, looked up like a variable (local bindings
// included). The value is kept protected: an evaluation hook may hand back a
// function that nothing else holds.
static Ref apply_named(Ref fun, Ref arglist) {
    RootFrame roots = open_root_frame();
    roots.keep(fun);
    if (is_symbol(fun)) fun = evaluate(fun);
    Ref result = apply_function(fun, arglist);
    roots.close();
    return result;
}

Ref bi_eval(Ref args) {
    Ref form = next_arg(&args);
    check_no_more_args(args);
    return evaluate(form);
}

Ref bi_apply(Ref args) {
    Ref fun = next_arg(&args);
    Ref arglist = next_arg_of_type(CONS, &args);
    check_no_more_args(args);
    return apply_named(fun, arglist);
}

Ref bi_funcall(Ref args) {
    Ref fun = next_arg(&args);
    return apply_named(fun, args);
}

// Evaluates a form with the given hooks in force. The form itself is not
// handed to the eval hook; every evaluation beneath it is. The previous hooks
// and Environment come back only on a normal return: a non-local exit leaves
// the hooks as set here and its receiving frame restores the Environment.
Ref bi_evalhook(Ref args) {
    Ref form = next_arg(&args);
    Ref eval_hook = next_arg(&args);
    Ref apply_hook = next_arg(&args);
    Ref env = more_args(args) ? next_arg_of_type(CONS, &args) : environment;
    check_no_more_args(args);

    RootFrame roots = open_root_frame();
    Ref old_eval_hook, old_apply_hook, old_env;
    roots.protect(old_eval_hook, old_apply_hook, old_env);
    old_eval_hook = symbol_value(s_evalhook);
    old_apply_hook = symbol_value(s_applyhook);
    old_env = environment;

    set_symbol_value(s_evalhook, eval_hook);
    set_symbol_value(s_applyhook, apply_hook);
    environment = env;
    Ref value = evaluate_unhooked(form);

    set_symbol_value(s_evalhook, old_eval_hook);
    set_symbol_value(s_applyhook, old_apply_hook);
    environment = old_env;
    roots.close();
    return value;
}

// ---- Global values and property lists -------------------------------------

Ref bi_set(Ref args) {
    Ref sym = next_arg_of_type(SYMBOL, &args);
    Ref value = next_arg(&args);
    check_no_more_args(args);
    set_symbol_value(sym, value);
    return value;
}

// The global value; while there is none, the continuable "unbound variable"
// error is raised again after every continue, so a value assigned in the
// break loop is picked up.
Ref bi_symbol_value(Ref args) {
    Ref sym = next_arg_of_type(SYMBOL, &args);
    check_no_more_args(args);
    while (symbol_value(sym) == s_unbound) unbound_variable(sym);
    return symbol_value(sym);
}

Ref bi_symbol_name(Ref args) {
    Ref sym = next_arg_of_type(SYMBOL, &args);
    check_no_more_args(args);
    return symbol_pname(sym);
}

Ref bi_symbol_plist(Ref args) {
    Ref sym = next_arg_of_type(SYMBOL, &args);
    check_no_more_args(args);
    return symbol_plist(sym);
}

Ref bi_get(Ref args) {
    Ref sym = next_arg_of_type(SYMBOL, &args);
    Ref indicator = next_arg_of_type(SYMBOL, &args);
    check_no_more_args(args);
    return get_prop(sym, indicator);
}

Ref bi_putprop(Ref args) {
    Ref sym = next_arg_of_type(SYMBOL, &args);
    Ref value = next_arg(&args);
    Ref indicator = next_arg_of_type(SYMBOL, &args);
    check_no_more_args(args);
    put_prop(sym, value, indicator);
    return value;
}

Ref bi_remprop(Ref args) {
    Ref sym = next_arg_of_type(SYMBOL, &args);
    Ref indicator = next_arg_of_type(SYMBOL, &args);
    check_no_more_args(args);
    rem_prop(sym, indicator);
    return NIL;
}

// ---- Making symbols -------------------------------------------------------

// Longest GENSYM prefix and longest name GENSYM makes.
constexpr int GENSYM_NAME_MAX = 100;
// Room for a 16-bit counter in decimal: a sign, five digits and the NUL.
constexpr int COUNTER_DIGITS_SIZE = 7;

static char gensym_prefix[GENSYM_NAME_MAX + 1] = "G";
static int16_t gensym_counter = 1;

// Takes a new prefix, keeping at most GENSYM_NAME_MAX characters of it.
static void set_gensym_prefix(const char* text) {
    std::snprintf(gensym_prefix, sizeof gensym_prefix, "%s", text);
}

// An optional FIXNUM resets the counter (its low 16 bits), an optional
// string replaces the prefix. The name is the prefix followed by the counter;
// when the two would pass GENSYM_NAME_MAX characters the prefix is shortened,
// so the counter always appears in full. The symbol is never entered.
Ref bi_gensym(Ref args) {
    if (more_args(args)) {
        Ref arg = next_arg(&args);
        if (is_fixnum(arg))
            gensym_counter = fixnum_low16(arg);
        else if (is_string(arg))
            set_gensym_prefix(string_text(arg));
        else
            fail_with("bad argument type", arg);
    }
    check_no_more_args(args);

    char digits[COUNTER_DIGITS_SIZE];
    int digit_count = std::snprintf(digits, sizeof digits, "%d", gensym_counter);
    char name[GENSYM_NAME_MAX + 1];
    std::snprintf(name, sizeof name, "%.*s%s", GENSYM_NAME_MAX - digit_count, gensym_prefix, digits);
    gensym_counter = static_cast<int16_t>(gensym_counter + 1);
    return new_symbol(name, false);
}

Ref bi_make_symbol(Ref args) {
    Ref name = next_arg_of_type(STRING, &args);
    check_no_more_args(args);
    return new_symbol(string_text(name), false);
}

// The entered symbol of exactly that name (no case conversion); "NIL" is NIL.
Ref bi_intern(Ref args) {
    Ref name = next_arg_of_type(STRING, &args);
    check_no_more_args(args);
    return enter_symbol(string_text(name), false);
}

// The symbol-table hash of a symbol's print name or a string's text, for a
// table of the given size (its low 16 bits).
Ref bi_hash(Ref args) {
    Ref name = next_arg(&args);
    Ref size = next_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    const char* text = name_text(name);
    int16_t buckets = fixnum_low16(size);
    if (buckets == 0) fail_at_form("division by zero");
    return make_fixnum(hash_name(text, buckets));
}

// ---- Arrays ---------------------------------------------------------------

// The store refuses counts below 0 or beyond one element block.
Ref bi_make_array(Ref args) {
    Ref size = next_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    return make_array(fixnum_low16(size));
}

Ref bi_aref(Ref args) {
    Ref array = next_arg_of_type(ARRAY, &args);
    Ref index = next_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    int16_t i = fixnum_low16(index);
    if (i < 0 || i >= vector_size(array)) fail_with("array index out of bounds", index);
    return vector_ref(array, static_cast<unsigned>(i));
}

// ---- Errors and break loops -----------------------------------------------

// Message of a BREAK called without one.
static const char BREAK_DEFAULT_MESSAGE[] = "**BREAK**";

// The optional argument of an error report; *UNBOUND* means "none", so the
// report has no " - " part.
static Ref optional_error_arg(Ref* args) { return more_args(*args) ? next_arg(args) : s_unbound; }

Ref bi_error(Ref args) {
    Ref message = next_arg_of_type(STRING, &args);
    Ref arg = optional_error_arg(&args);
    check_no_more_args(args);
    fail_with(string_text(message), arg);
}

Ref bi_cerror(Ref args) {
    Ref cont_message = next_arg_of_type(STRING, &args);
    Ref message = next_arg_of_type(STRING, &args);
    Ref arg = optional_error_arg(&args);
    check_no_more_args(args);
    fail_continuable(string_text(cont_message), string_text(message), arg);
    return NIL;
}

// Enters a break loop whatever *BREAKENABLE* says.
Ref bi_break(Ref args) {
    const char* message = BREAK_DEFAULT_MESSAGE;
    if (more_args(args)) message = string_text(next_arg_of_type(STRING, &args));
    Ref arg = optional_error_arg(&args);
    check_no_more_args(args);
    enter_break(message, arg);
    return NIL;
}

Ref bi_clean_up(Ref args) {
    check_no_more_args(args);
    exit_cleanup();
}

Ref bi_top_level(Ref args) {
    check_no_more_args(args);
    exit_toplevel();
}

Ref bi_continue(Ref args) {
    check_no_more_args(args);
    exit_continue();
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow EVALUATOR_BUILTINS[] = {
    {"EVAL", SUBR, bi_eval},
    {"APPLY", SUBR, bi_apply},
    {"FUNCALL", SUBR, bi_funcall},
    {"SET", SUBR, bi_set},
    {"GENSYM", SUBR, bi_gensym},
    {"MAKE-SYMBOL", SUBR, bi_make_symbol},
    {"INTERN", SUBR, bi_intern},
    {"SYMBOL-NAME", SUBR, bi_symbol_name},
    {"SYMBOL-VALUE", SUBR, bi_symbol_value},
    {"SYMBOL-PLIST", SUBR, bi_symbol_plist},
    {"GET", SUBR, bi_get},
    {"PUTPROP", SUBR, bi_putprop},
    {"REMPROP", SUBR, bi_remprop},
    {"HASH", SUBR, bi_hash},
    {"MAKE-ARRAY", SUBR, bi_make_array},
    {"AREF", SUBR, bi_aref},
    {"ERROR", SUBR, bi_error},
    {"CERROR", SUBR, bi_cerror},
    {"BREAK", SUBR, bi_break},
    {"CLEAN-UP", SUBR, bi_clean_up},
    {"TOP-LEVEL", SUBR, bi_top_level},
    {"CONTINUE", SUBR, bi_continue},
    {"EVALHOOK", SUBR, bi_evalhook},
};
// clang-format on
const int EVALUATOR_BUILTIN_COUNT = sizeof EVALUATOR_BUILTINS / sizeof EVALUATOR_BUILTINS[0];
