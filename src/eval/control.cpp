// The control forms: choice (COND CASE AND OR IF), sequencing (PROGN PROG1
// PROG2), binding (LET LET*), tag bodies and loops (PROG PROG* DO DO* DOLIST
// DOTIMES) with their exits GO and RETURN, and CATCH, THROW and ERRSET.
//
// Every form that binds pushes one Environment frame and leaves the
// Environment as it found it when it completes normally; every form that
// pushes a Context pops it on every normal path. Non-local exits restore
// both from the Context they land in.
#include "eval/control.h"

#include "core/args.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/eval.h"
#include "eval/tail.h"

// ---- Exits that end a statement ---------------------------------------------
// A GO or RETURN that ends the statement its tag body is evaluating (it is
// the statement, or the branch of an IF that ends it, or the last form of a
// closure that the statement calls) would jump back into that tag body in
// exactly the state the statement's return leaves: the forms between only
// return what they evaluated last, a closure putting back the Environment
// it replaced as the jump would. Such an exit returns instead and leaves
// itself in pending_exit for the tag body to take, which spares a long
// jump per loop pass (in the web build a long jump is a JavaScript
// exception). A THROW that ends a form of its CATCH's body does the same
// for the CATCH. Every form is evaluated just as before, so the
// keyboard polls, hooks and errors on the way are the same.
//
// The tail (eval/tail.h) marks the form that ends the statement: the tag
// body and the CATCH arm it before each form of their bodies, and an IF,
// COND or PROGN at the tail passes it one level down to the form it ends
// with: the IF's branch, the last form of the COND clause taken or of the
// PROGN. So does a closure called by a form at the tail, for the last form
// of its body; a closure that a built-in applies (FUNCALL, MAPCAR ...) is
// never at the tail, as the built-in may go on after it returns.
Context* tail_context;
int32_t tail_depth;
// CTX_GO (jump_value: the tag's cell), CTX_RETURN or CTX_THROW (the value),
// or 0.
static int pending_exit;

// Called by IF, COND and PROGN before they evaluate the form they end with.
static inline void pass_tail_to_branch() {
    if (is_at_tail(trace_depth) && symbol_value(s_evalhook) == NIL) ++tail_depth;
}

// Whether the exit being made ends a form of the innermost Context's body
// and that Context takes the exit: a GO or RETURN in a CATCH's body, or a
// THROW in a tag body's, ends a form of the wrong kind of body.
static inline bool ends_statement(int exit) {
    return is_at_tail(trace_depth) && (innermost_context->flags & exit);
}

static void leave_pending(int exit, Ref value) {
    pending_exit = exit;
    jump_value = value;
}

// evaluate_body for a body whose last form is the one its form ends with.
static Ref evaluate_ending_body(Ref body) {
    if (!is_cons(body)) return NIL;
    for (; is_cons(cdr(body)); body = cdr(body)) evaluate(car(body));
    pass_tail_to_branch();
    return evaluate(car(body));
}

// ---- Choice -----------------------------------------------------------------

// A clause that is not a CONS is skipped; a clause of a test alone yields the
// test's value. A skipped clause polls the keyboard, as an evaluated test
// does, so that a circular list of clauses can be broken into.
Ref bi_cond(Ref args) {
    for (; is_cons(args); args = cdr(args)) {
        Ref clause = car(args);
        if (!is_cons(clause)) {
            poll_keyboard();
            continue;
        }
        Ref value = evaluate(car(clause));
        if (value != NIL) return is_cons(cdr(clause)) ? evaluate_ending_body(cdr(clause)) : value;
    }
    return NIL;
}

// Keys of T match anything; a list of keys matches when one of them is EQL
// to the key; otherwise (and when no element of a list matched) the keys
// themselves are compared, which lets a key of NIL match the list NIL.
// Neither walk of CASE evaluates anything, so each keeps a CycleGuard.
static bool case_keys_match(Ref key, Ref keys) {
    if (keys == s_t) return true;
    CycleGuard guard;
    for (Ref k = keys; is_cons(k); k = cdr(k)) {
        guard.step(k);
        if (is_eql(key, car(k))) return true;
    }
    return is_eql(key, keys);
}

Ref bi_case(Ref args) {
    Ref key = next_evaluated_arg(&args);
    CycleGuard guard;
    for (; is_cons(args); args = cdr(args)) {
        guard.step(args);
        Ref clause = car(args);
        if (!is_cons(clause)) fail_with("bad case clause", clause);
        if (case_keys_match(key, car(clause))) return evaluate_body(cdr(clause));
    }
    return NIL;
}

Ref bi_and(Ref args) {
    Ref value = s_t;
    for (; is_cons(args); args = cdr(args))
        if ((value = evaluate(car(args))) == NIL) break;
    return value;
}

Ref bi_or(Ref args) {
    Ref value = NIL;
    for (; is_cons(args); args = cdr(args))
        if ((value = evaluate(car(args))) != NIL) break;
    return value;
}

// All the arguments are counted before the test is evaluated.
Ref bi_if(Ref args) {
    Ref test = next_arg(&args);
    Ref then = next_arg(&args);
    Ref otherwise = more_args(args) ? next_arg(&args) : NIL;
    check_no_more_args(args);
    Ref branch = evaluate(test) != NIL ? then : otherwise;
    pass_tail_to_branch();
    return evaluate(branch);
}

// ---- Sequencing -------------------------------------------------------------

Ref bi_progn(Ref args) { return evaluate_ending_body(args); }

// PROG1 and PROG2: every form is evaluated; the value is the n-th form's,
// or the last one's when there are fewer than n.
static Ref eval_prog_n(Ref args, int n) {
    RootFrame roots = open_root_frame();
    Ref result;
    roots.protect(result);
    for (int i = 1; is_cons(args); args = cdr(args), i++) {
        Ref value = evaluate(car(args));
        if (i <= n) result = value;
    }
    roots.close();
    return result;
}

Ref bi_prog1(Ref args) { return eval_prog_n(args, 1); }
Ref bi_prog2(Ref args) { return eval_prog_n(args, 2); }

// ---- Binding ----------------------------------------------------------------

// Binds each element of a binding list into the first frame of env: a
// symbol to NIL, a list (symbol init-form ...) to the init form's value.
// The init forms see whatever Environment is current, which is what makes
// the parallel and the sequential forms differ. A binding of a symbol alone
// evaluates nothing, so the walk keeps a CycleGuard.
static void bind_list(Ref bindings, Ref env) {
    CycleGuard guard;
    for (; is_cons(bindings); bindings = cdr(bindings)) {
        guard.step(bindings);
        Ref binding = car(bindings);
        if (is_symbol(binding)) {
            bind_var(binding, NIL, env);
        } else if (is_cons(binding)) {
            Ref parts = binding;
            Ref sym = next_arg_of_type(SYMBOL, &parts);
            bind_var(sym, next_evaluated_arg(&parts), env);
        } else {
            fail_at_form("bad binding");
        }
    }
}

// Makes the frame of a binding form in *env (a protected variable) and makes
// it current: a sequential form makes it current before the init forms run,
// so each sees the bindings before it; a parallel form only afterwards.
// Leaving the form makes the Environment it found current again (the
// caller keeps it; whoever made it current holds it), not the frame's cdr,
// which the program may have changed through a closure that holds the
// frame.
static void enter_bindings(Ref bindings, bool parallel, Ref* env) {
    *env = push_frame(environment);
    if (!parallel) environment = *env;
    bind_list(bindings, *env);
    environment = *env;
}

// LET (parallel) and LET*.
static Ref eval_let(Ref args, bool parallel) {
    Ref bindings = next_arg_of_type(CONS, &args);
    RootFrame roots = open_root_frame();
    Ref env;
    roots.protect(env);
    Ref outer = environment;
    enter_bindings(bindings, parallel, &env);
    Ref result = evaluate_body(args);
    environment = outer;
    roots.close();
    return result;
}

Ref bi_let(Ref args) { return eval_let(args, true); }
Ref bi_let_star(Ref args) { return eval_let(args, false); }

// ---- Tag bodies and their exits ---------------------------------------------

// Whether a tag body has a statement (a CONS element) to evaluate. Each tag
// passed over polls the keyboard, so that a circular body of tags alone can
// be broken into.
static inline bool has_statement(Ref body) {
    for (; is_cons(body); body = cdr(body)) {
        if (is_cons(car(body))) return true;
        poll_keyboard();
    }
    return false;
}

// Evaluates the statements of a tag body from `cell` on, taking the exits
// that end a statement as they are left pending; the tag body's Context is
// the innermost. Answers whether a RETURN ended the body, with its value in
// *result.
static inline bool run_statements_from(Ref cell, Ref* result) {
    for (; is_cons(cell); cell = cdr(cell)) {
        if (!is_cons(car(cell))) {
            poll_keyboard();  // a tag, as in has_statement
            continue;
        }
        arm_tail(innermost_context);
        evaluate(car(cell));
        if (pending_exit == CTX_GO) {
            pending_exit = 0;
            cell = jump_value;  // the tag's cell: the loop steps past it
        } else if (pending_exit == CTX_RETURN) {
            pending_exit = 0;
            *result = jump_value;
            return true;
        }
    }
    return false;
}

// A GO or RETURN that jumped to the tag body: a RETURN ends it, a GO goes on
// after the tag (jump_value is the body cell holding it).
[[gnu::cold]] static bool resume_statements(Ref* result) {
    if (jump_code == CTX_RETURN) {
        *result = jump_value;
        return true;
    }
    return run_statements_from(cdr(jump_value), result);
}

// Runs a tag body that has a statement under a fresh Context that GO and
// RETURN reach (see run_tagbody).
[[gnu::noinline]] static bool run_statements(Ref body, Ref* result) {
    bool returned;
    SavedTail outer = current_tail();
    RUN_IN_CONTEXT(CTX_GO | CTX_RETURN, body, returned = run_statements_from(body, result),
                   returned = resume_statements(result));
    restore_tail(outer);
    return returned;
}

// Runs a body whose CONS elements are evaluated in order and whose other
// elements are tags for GO, under a fresh Context that GO and RETURN reach.
// Answers whether a RETURN ended the body; *result gets its value, or NIL
// when the body ran to its end. A body of tags alone (a DO with an empty
// body, say) evaluates nothing, so no exit can reach its Context: none is
// armed, and the loop that runs it makes no call for it.
static inline bool run_tagbody(Ref body, Ref* result) {
    *result = NIL;
    return has_statement(body) && run_statements(body, result);
}

// PROG (parallel) and PROG*: a LET whose body is a tag body.
static Ref eval_prog(Ref args, bool parallel) {
    Ref bindings = next_arg_of_type(CONS, &args);
    RootFrame roots = open_root_frame();
    Ref env;
    roots.protect(env);
    Ref outer = environment;
    enter_bindings(bindings, parallel, &env);
    Ref result;
    run_tagbody(args, &result);
    environment = outer;
    roots.close();
    return result;
}

Ref bi_prog(Ref args) { return eval_prog(args, true); }
Ref bi_prog_star(Ref args) { return eval_prog(args, false); }

// The tag is not evaluated and is found by identity.
Ref bi_go(Ref args) {
    Ref tag = next_arg(&args);
    check_no_more_args(args);
    if (ends_statement(CTX_GO)) {
        Ref cell = find_tag(innermost_context->expr, tag);
        if (cell != NIL) {
            leave_pending(CTX_GO, cell);
            return NIL;
        }
    }
    exit_go(tag);
}

Ref bi_return(Ref args) {
    Ref value = more_args(args) ? next_evaluated_arg(&args) : NIL;
    check_no_more_args(args);
    if (ends_statement(CTX_RETURN)) {
        leave_pending(CTX_RETURN, value);
        return NIL;
    }
    exit_return(value);
}

// ---- Loops ------------------------------------------------------------------

// Steps the variables of a DO: each binding with a step form gets that
// form's value. Sequentially (DO*) each value is assigned at once, so later
// step forms see it; in parallel (DO) the pairs are collected and assigned
// only after every step form has run.
static void step_do_vars(Ref bindings, bool parallel) {
    RootFrame roots = open_root_frame();
    Ref pending;
    roots.protect(pending);
    for (; is_cons(bindings); bindings = cdr(bindings)) {
        Ref parts = car(bindings);
        if (!is_cons(parts)) continue;
        Ref sym = next_arg_of_type(SYMBOL, &parts);
        parts = cdr(parts);  // the init form
        if (!is_cons(parts)) continue;
        Ref value = evaluate(car(parts));
        if (parallel)
            pending = make_cons(make_cons(sym, value), pending);
        else
            set_value(sym, value);
    }
    for (; pending != NIL; pending = cdr(pending)) set_value(car(car(pending)), cdr(car(pending)));
    roots.close();
}

// DO (parallel) and DO*. The end test, the step forms and the result forms
// run outside the tag body's Context: a RETURN there leaves an enclosing
// form, not this one.
static Ref eval_do(Ref args, bool parallel) {
    Ref bindings = next_arg_of_type(CONS, &args);
    Ref end_clause = next_arg_of_type(CONS, &args);
    RootFrame roots = open_root_frame();
    Ref env;
    roots.protect(env);
    Ref outer = environment;
    enter_bindings(bindings, parallel, &env);
    Ref result;
    for (;;) {
        if (evaluate(car(end_clause)) != NIL) {
            result = evaluate_body(cdr(end_clause));
            break;
        }
        if (run_tagbody(args, &result)) break;
        step_do_vars(bindings, parallel);
    }
    environment = outer;
    roots.close();
    return result;
}

Ref bi_do(Ref args) { return eval_do(args, true); }
Ref bi_do_star(Ref args) { return eval_do(args, false); }

// The frame of DOLIST and DOTIMES: their variable, bound to NIL, current at
// once. Held by the Environment, so it needs no protection of its own.
static void enter_loop_frame(Ref sym) {
    Ref env = push_frame(environment);
    environment = env;
    bind_var(sym, NIL, env);
}

// Unless a RETURN ended the loop: the variable gets its final value and the
// optional result form left in the loop head gives the result.
static Ref loop_result(Ref sym, Ref final_value, Ref head) {
    set_value(sym, final_value);
    return is_cons(head) ? evaluate(car(head)) : NIL;
}

Ref bi_dolist(Ref args) {
    Ref head = next_arg_of_type(CONS, &args);
    Ref sym = next_arg_of_type(SYMBOL, &head);
    RootFrame roots = open_root_frame();
    Ref cell;  // the rest of the list, held even if the body cuts it off
    roots.protect(cell);
    cell = next_evaluated_arg_of_type(CONS, &head);
    Ref outer = environment;
    enter_loop_frame(sym);
    Ref result;
    bool returned = false;
    for (; is_cons(cell) && !returned; cell = cdr(cell)) {
        poll_keyboard();  // a body of tags alone evaluates nothing
        set_value(sym, car(cell));
        returned = run_tagbody(args, &result);
    }
    if (!returned) result = loop_result(sym, NIL, head);
    environment = outer;
    roots.close();
    return result;
}

// The count is the whole FIXNUM, so no count wraps round to a smaller or
// negative one; each pass assigns the variable a new FIXNUM, so a body that
// keeps it keeps its own.
Ref bi_dotimes(Ref args) {
    Ref head = next_arg_of_type(CONS, &args);
    Ref sym = next_arg_of_type(SYMBOL, &head);
    int32_t count = fixnum_value(next_evaluated_arg_of_type(FIXNUM, &head));
    Ref outer = environment;
    enter_loop_frame(sym);
    Ref result;
    bool returned = false;
    for (int32_t i = 0; i < count && !returned; i++) {
        poll_keyboard();  // a body of tags alone evaluates nothing
        set_value(sym, make_fixnum(i));
        returned = run_tagbody(args, &result);
    }
    if (!returned) result = loop_result(sym, make_fixnum(count), head);
    environment = outer;
    return result;
}

// ---- CATCH, THROW and ERRSET ------------------------------------------------

// Evaluates the body of a CATCH whose Context is the innermost, taking a
// THROW to it that ends one of the body's forms as it is left pending.
static Ref evaluate_catch_body(Ref body) {
    Ref value = NIL;
    for (; is_cons(body); body = cdr(body)) {
        arm_tail(innermost_context);
        value = evaluate(car(body));
        if (pending_exit == CTX_THROW) {
            pending_exit = 0;
            return jump_value;
        }
    }
    return value;
}

// The tag is held on the EvalStack for as long as the catch frame lives.
Ref bi_catch(Ref args) {
    RootFrame roots = open_root_frame();
    Ref tag;
    roots.protect(tag);
    tag = next_evaluated_arg(&args);
    Ref result;
    SavedTail outer = current_tail();
    RUN_IN_CONTEXT(CTX_THROW, tag, result = evaluate_catch_body(args), result = jump_value);
    restore_tail(outer);
    roots.close();
    return result;
}

// The forms are evaluated here rather than through next_evaluated_arg, so
// that the argument list stays in a register.
Ref bi_throw(Ref args) {
    RootFrame roots = open_root_frame();
    Ref tag;
    roots.protect(tag);
    tag = evaluate(next_arg(&args));
    Ref value = more_args(args) ? evaluate(next_arg(&args)) : NIL;
    check_no_more_args(args);
    roots.close();
    if (ends_statement(CTX_THROW) && innermost_context->expr == tag) {
        leave_pending(CTX_THROW, value);
        return NIL;
    }
    exit_throw(tag, value);
}

// The print flag is taken as written, unevaluated; the error unwinding
// prints the message only when the flag is not NIL.
Ref bi_errset(Ref args) {
    Ref form = next_arg(&args);
    Ref print_flag = more_args(args) ? next_arg(&args) : s_t;
    check_no_more_args(args);
    Ref result;
    RUN_IN_CONTEXT(CTX_ERROR, print_flag, result = make_cons(evaluate(form), NIL), result = NIL);
    return result;
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow CONTROL_BUILTINS[] = {
    {"COND", FSUBR, bi_cond},
    {"CASE", FSUBR, bi_case},
    {"AND", FSUBR, bi_and},
    {"OR", FSUBR, bi_or},
    {"LET", FSUBR, bi_let},
    {"LET*", FSUBR, bi_let_star},
    {"IF", FSUBR, bi_if},
    {"PROG", FSUBR, bi_prog},
    {"PROG*", FSUBR, bi_prog_star},
    {"PROG1", FSUBR, bi_prog1},
    {"PROG2", FSUBR, bi_prog2},
    {"PROGN", FSUBR, bi_progn},
    {"GO", FSUBR, bi_go},
    {"RETURN", FSUBR, bi_return},
    {"DO", FSUBR, bi_do},
    {"DO*", FSUBR, bi_do_star},
    {"DOLIST", FSUBR, bi_dolist},
    {"DOTIMES", FSUBR, bi_dotimes},
    {"CATCH", FSUBR, bi_catch},
    {"THROW", FSUBR, bi_throw},
    {"ERRSET", FSUBR, bi_errset},
};
// clang-format on
const int CONTROL_BUILTIN_COUNT = sizeof CONTROL_BUILTINS / sizeof CONTROL_BUILTINS[0];
