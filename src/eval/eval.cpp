// The evaluator: turns forms into values, applies built-ins, closures and
// bare lambda expressions, binds lambda lists, runs the evaluation hook and
// polls the keyboard every hundred evaluations.
#include "eval/eval.h"

#include <cstdio>
#include <cstdlib>

#include "core/args.h"
#include "core/builtins.h"
#include "core/check.h"
#include "core/errors.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/objects.h"
#include "eval/tail.h"

// The counting build (QUIRN_COUNT_EVALUATIONS, make bench's) counts the
// evaluator's steps whose own work the dialect forces: every evaluation
// counts down to the keyboard poll, every form is traced and protects two
// slots, every closure application protects two more and switches the
// Environment. The counts go to standard error at exit. Other builds
// count nothing.
#ifdef QUIRN_COUNT_EVALUATIONS
static unsigned long long evaluation_count, form_count, application_count;

static void report_evaluation_counts() {
    std::fprintf(stderr, "evaluations %llu\nforms %llu\napplications %llu\n", evaluation_count, form_count,
                 application_count);
}
static const int counts_reported_at_exit = std::atexit(report_evaluation_counts);
#define COUNT_STEP(counter) (++(counter))
#else
#define COUNT_STEP(counter) ((void)0)
#endif

static inline bool is_lambda_marker(Ref x) { return x == s_optional || x == s_rest || x == s_aux; }

// Binds the required parameters at *p to the arguments at *a into the first
// frame of env, stopping at a lambda-list marker or the end of either list,
// and leaves both at what is left. Inline, so that a closure call whose
// lambda list has only required parameters makes no binding call.
static inline void bind_required(Ref* p, Ref* a, Ref env) {
    while (is_cons(*p) && is_cons(*a) && !is_lambda_marker(car(*p))) {
        bind_in_protected_frame(car(*p), car(*a), env);
        *p = cdr(*p);
        *a = cdr(*a);
    }
}
static void bind_after_required(Ref p, Ref a, Ref env);

// Binds a whole lambda list (see bind_formals): the rest of it only when
// the required parameters did not use up both lists.
static inline void bind_lambda_list(Ref p, Ref a, Ref env) {
    bind_required(&p, &a, env);
    if (p != NIL || a != NIL) bind_after_required(p, a, env);
}

// Evaluation through *EVALHOOK*: the hook function gets the form and the
// current Environment and runs with both hooks cleared.
// Kept out of line so that evaluate itself stays a leaf-sized function.
[[gnu::noinline]] static Ref evaluate_hooked(Ref form) {
    RootFrame roots = open_root_frame();
    Ref args, hook, old_eval, old_apply;
    roots.protect(args, hook, old_eval, old_apply);
    roots.keep(form);
    args = make_cons(environment, NIL);
    args = make_cons(form, args);
    hook = symbol_value(s_evalhook);
    old_eval = hook;
    old_apply = symbol_value(s_applyhook);
    set_symbol_value(s_evalhook, NIL);
    set_symbol_value(s_applyhook, NIL);
    Ref result = apply_function(hook, args);
    set_symbol_value(s_evalhook, old_eval);
    set_symbol_value(s_applyhook, old_apply);
    roots.close();
    return result;
}

static inline Ref evaluate_plain(Ref form) {
    switch (node_type(form)) {
        case CONS: return evaluate_form(form);
        case SYMBOL: return get_value(form);
        default: return form;  // NIL, numbers, strings, objects... are their own value
    }
}

// The evaluation that finds the countdown due: a keyboard poll when one is
// due, then, while the hook is checked, the test of *EVALHOOK*. A hook
// found NIL ends the checking until its value is written again, unless a
// POKE has written a node (which may have been the hook's value). Out of
// line, so that every path through evaluate ends in a tail call and
// evaluate needs no stack frame of its own.
[[gnu::noinline]] static Ref evaluate_after_count(Ref form) {
    poll_now();
    if (checking_hook()) {
        if (symbol_value(s_evalhook) != NIL) return evaluate_hooked(form);
        if (!nodes_poked) stop_checking_hook();
    }
    return evaluate_plain(form);
}

// evaluate, forced in line where the evaluator itself evaluates most: a
// form's function position and arguments and a closure's body.
[[gnu::always_inline]] static inline Ref evaluate_in_line(Ref form) {
    COUNT_STEP(evaluation_count);
    if (poll_due()) return evaluate_after_count(form);
    return evaluate_plain(form);
}

Ref evaluate(Ref form) { return evaluate_in_line(form); }

Ref evaluate_unhooked(Ref form) { return evaluate_plain(form); }

// Appends a cell holding the value of form after tail, the last cell of a
// list that the caller keeps protected, and answers the new last cell.
static inline Ref append_value(Ref tail, Ref form) {
    Ref cell = make_cons(evaluate_in_line(form), NIL);
    set_fresh_cdr(tail, cell);
    return cell;
}

// The values of the forms from the third on, after tail. Each counts
// against a StepBound, so that a circular form ends in "circular list".
[[gnu::noinline]] static void evaluate_later_args(Ref tail, Ref forms) {
    StepBound bound;
    for (; is_cons(forms); forms = cdr(forms)) {
        bound.step();
        tail = append_value(tail, car(forms));
    }
}

// Makes the list of the values of forms at *head, which the caller keeps
// protected and which starts empty. The tail is a local whose address is
// never taken, so it stays in a register across the evaluations. The first
// two values, as many as most calls have, are taken in line and uncounted;
// the rest go on in evaluate_later_args.
static inline void evaluate_args_into(Ref* head, Ref forms) {
    if (!is_cons(forms)) return;
    Ref tail = *head = make_cons(evaluate_in_line(car(forms)), NIL);
    forms = cdr(forms);
    if (!is_cons(forms)) return;
    tail = append_value(tail, car(forms));
    forms = cdr(forms);
    if (is_cons(forms)) evaluate_later_args(tail, forms);
}

Ref evaluate_args(Ref forms) {
    RootFrame roots = open_root_frame();
    Ref values;
    roots.protect(values);
    evaluate_args_into(&values, forms);
    roots.close();
    return values;
}

// evaluate_body, forced in line for a closure's body.
[[gnu::always_inline]] static inline Ref evaluate_body_in_line(Ref body) {
    Ref value = NIL;
    for (; is_cons(body); body = cdr(body)) value = evaluate_in_line(car(body));
    return value;
}

Ref evaluate_body(Ref body) { return evaluate_body_in_line(body); }

// Splits a CONS function value into its lambda expression and environment:
// a closure's car is itself a CONS; a bare lambda expression runs in the
// current Environment.
static inline void split_function(Ref fun, Ref* lambda, Ref* env) {
    if (is_cons(car(fun))) {
        *lambda = car(fun);
        *env = cdr(fun);
    } else {
        *lambda = fun;
        *env = environment;
    }
}

// Calls a built-in's entry point. Every built-in leaves the EvalStack as it
// found it; the checked builds catch one that does not at its own call.
static inline Ref call_builtin(Ref fun, Ref args) {
    Ref** before = evstack_top;
    Ref result = builtin_entry(fun)(args);
    QUIRN_ASSERT(evstack_top == before);
    return result;
}

// apply_closure for a closure called by a form at the tail (eval/tail.h).
static Ref apply_closure_at_tail(Ref lambda, Ref args, Ref env);

Ref evaluate_form(Ref form) {
    COUNT_STEP(form_count);
    int32_t depth = ++trace_depth;
    if (depth < trace_entries) trace_stack[depth] = form;
    RootFrame roots = open_root_frame();
    Ref fun;   // the function value
    Ref args;  // the argument list, built in place
    roots.protect(fun, args);
    fun = evaluate_in_line(car(form));
    Ref result;
    switch (node_type(fun)) {
        case SUBR:
            evaluate_args_into(&args, cdr(form));
            result = call_builtin(fun, args);
            break;
        case FSUBR: result = call_builtin(fun, cdr(form)); break;
        case CONS: {
            Ref lambda, env;
            split_function(fun, &lambda, &env);
            if (car(lambda) == s_lambda) {
                evaluate_args_into(&args, cdr(form));
                if (is_at_tail(trace_depth))
                    result = apply_closure_at_tail(lambda, args, env);
                else
                    result = apply_closure(lambda, args, env);
            } else if (car(lambda) == s_macro) {
                args = apply_closure(lambda, cdr(form), env);  // the expansion, kept protected
                result = evaluate(args);
            } else {
                fail_at_form("bad function type");
            }
            break;
        }
        case OBJECT: result = send_to_object(fun, cdr(form)); break;
        default: fail_at_form("bad function");
    }
    roots.close();
    --trace_depth;
    return result;
}

Ref apply_function(Ref fun, Ref args) {
    if (node_type(fun) == SUBR) return call_builtin(fun, args);
    if (!is_cons(fun)) fail_at_form("bad function");
    Ref lambda, env;
    split_function(fun, &lambda, &env);
    if (car(lambda) != s_lambda) fail_at_form("bad function type");
    return apply_closure(lambda, args, env);
}

// The body of a closure called by a form at the tail: its last form is at
// the tail in turn, since the closure returns its value at once.
static inline Ref evaluate_body_ending_tail(Ref body) {
    if (!is_cons(body)) return NIL;
    for (; is_cons(cdr(body)); body = cdr(body)) evaluate_in_line(car(body));
    arm_tail(innermost_context);
    return evaluate_in_line(car(body));
}

// apply_closure, and with at_tail apply_closure_at_tail. Out of line, as
// apply_closure always was: in line, evaluate_form saves more registers on
// every form.
template <bool at_tail>
[[gnu::noinline]] static Ref apply_closure_as(Ref lambda, Ref args, Ref env) {
    if (!is_cons(cdr(lambda))) fail_at_form("bad function definition");
    Ref formals = car(cdr(lambda));
    if (formals != NIL && !is_cons(formals)) fail_at_form("bad formal argument list");
    // The lambda expression and the arguments are held by the caller (the
    // calling form's protected function value and argument list).
    COUNT_STEP(application_count);
    RootFrame roots = open_root_frame();
    Ref new_env = NIL, old_env = environment;
    roots.keep(new_env, old_env);
    new_env = push_frame(env);
    bind_lambda_list(formals, args, new_env);
    environment = new_env;
    Ref body = cdr(cdr(lambda));
    Ref value = at_tail ? evaluate_body_ending_tail(body) : evaluate_body_in_line(body);
    environment = old_env;
    roots.close();
    return value;
}

Ref apply_closure(Ref lambda, Ref args, Ref env) { return apply_closure_as<false>(lambda, args, env); }

static Ref apply_closure_at_tail(Ref lambda, Ref args, Ref env) {
    return apply_closure_as<true>(lambda, args, env);
}

// Binds required, &OPTIONAL, &REST and &AUX parameters into the first frame
// of env, which the caller keeps protected. Nothing is evaluated while
// binding.
void bind_formals(Ref p, Ref a, Ref env) { bind_lambda_list(p, a, env); }

// What follows the required parameters; a closure whose formals and
// arguments both ended with them does not call this. The formals are walked
// under a CycleGuard: a lambda list made circular would otherwise bind its
// optional or auxiliary variables for ever.
static void bind_after_required(Ref p, Ref a, Ref env) {
    CycleGuard guard;
    if (is_cons(p) && car(p) == s_optional) {
        p = cdr(p);
        for (; is_cons(p) && is_cons(a) && !is_lambda_marker(car(p)); p = cdr(p), a = cdr(a)) {
            guard.step(p);
            bind_in_protected_frame(car(p), car(a), env);
        }
        for (; is_cons(p) && !is_lambda_marker(car(p)); p = cdr(p)) {
            guard.step(p);
            bind_in_protected_frame(car(p), NIL, env);
        }
    }
    if (is_cons(p) && car(p) == s_rest) {
        Ref n = cdr(p);
        if (!is_cons(n) || car(n) == NIL || is_lambda_marker(car(n)))
            fail_at_form("symbol missing after &rest");
        bind_in_protected_frame(car(n), a, env);
        p = cdr(n);
        a = NIL;
    }
    if (is_cons(p) && car(p) == s_aux) {
        for (p = cdr(p); is_cons(p); p = cdr(p)) {
            guard.step(p);
            bind_in_protected_frame(car(p), NIL, env);
        }
        p = NIL;
    }
    if (p == NIL && a == NIL) return;
    fail_at_form(p != NIL ? "too few arguments" : "too many arguments");
}

// ---- Evaluated arguments ---------------------------------------------------

Ref next_evaluated_arg(Ref* args) { return evaluate(next_arg(args)); }

Ref next_evaluated_arg_of_type(uint8_t type, Ref* args) {
    Ref value = next_evaluated_arg(args);
    if (!has_type(value, type)) fail_bad_argument_type(value);
    return value;
}

void get_test_arg(Ref* args, Ref* test_fn, bool* sense) {
    if (!is_cons(*args)) {
        *test_fn = symbol_value(s_eql);
        *sense = true;
        return;
    }
    Ref keyword = car(*args);
    if (keyword == s_test)
        *sense = true;
    else if (keyword == s_test_not)
        *sense = false;
    else
        fail_at_form("expecting :test or :test-not");
    *args = cdr(*args);
    if (!is_cons(*args)) fail_at_form("no value for keyword argument");
    Ref fn = car(*args);
    *test_fn = is_symbol(fn) ? evaluate(fn) : fn;
    *args = cdr(*args);
}
