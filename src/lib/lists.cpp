// The list built-ins and the type and equality predicates: taking lists
// apart (CAR ... CDDDDR, NTH, LAST), building them (CONS, LIST, APPEND,
// REVERSE), searching and rewriting them under a :TEST / :TEST-NOT test
// (MEMBER, ASSOC, SUBST, SUBLIS, REMOVE, DELETE), mapping a function over
// them (MAPC, MAPCAR, MAPL, MAPLIST), changing them in place (RPLACA,
// RPLACD, NCONC), and the predicates ATOM ... EQUAL.
//
// Every walk goes along the cdrs while it meets CONSes and stops at the
// first atom, so the atom ending a dotted list is never an element. Walks
// that could go on forever over a circular list detect the cycle and report
// it; the tree rewriters bound how deeply they nest through cars.
#include "lib/lists.h"

#include "core/args.h"
#include "core/builtins.h"
#include "core/errors.h"
#include "core/poll.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "core/walk_stack.h"
#include "eval/eval.h"

static const char* const MSG_BAD_ARGUMENT = "bad argument";
static const char* const MSG_TOO_DEEP = "nesting too deep";

// How many CONSes deep SUBST and SUBLIS may go through cars. Cdrs are
// followed within a level and cost no depth; this bound stops a tree that
// runs in a circle through its cars.
constexpr int MAX_TREE_DEPTH = 10000;

// ---- Tests (:TEST / :TEST-NOT) ----------------------------------------------

using EqualityFn = bool (*)(Ref, Ref);

// How a test is run: the general way, by applying its function, or, when
// the function is EQ, EQL or EQUAL itself, by running that equality test
// in line.
enum class TestKind : uint8_t { APPLIED, EQ, EQL, EQUAL };

// A test read by get_test_arg. `fn` and `call_args` are protected by
// take_test, in the caller's root frame.
struct Test {
    Ref fn;
    Ref call_args;  // the fresh (a b) list of the call under way
    bool sense;     // true for :TEST, false for :TEST-NOT
    TestKind kind;
};

// The equality built-ins do nothing but run one of the equality tests on
// their two arguments, so once the argument list is built the test can be
// run directly, with the same answer and the same allocations as the call.
// EQL is the default test of every searching built-in, which makes this the
// common case.
static TestKind test_kind(Ref fn) {
    if (!is_type(fn, SUBR)) return TestKind::APPLIED;
    BuiltinFn entry = builtin_entry(fn);
    if (entry == bi_eql) return TestKind::EQL;
    if (entry == bi_eq) return TestKind::EQ;
    if (entry == bi_equal) return TestKind::EQUAL;
    return TestKind::APPLIED;
}

// Reads the optional keyword pair into t, protecting the test function
// through the caller's frame.
static void take_test(RootFrame& roots, Ref* args, Test* t) {
    roots.protect(t->fn, t->call_args);
    get_test_arg(args, &t->fn, &t->sense);
    t->kind = test_kind(t->fn);
}

// Gives the test the fresh argument list (a b) of its next call; it stays
// protected in the test until the next one replaces it. a and b are always
// reachable from the caller's arguments or protected cursors, so they
// survive the allocation of the list.
static inline void make_test_args(Test& t, Ref a, Ref b) { t.call_args = make_cons(a, make_cons(b, NIL)); }

// Whether the test, its argument list made, is satisfied: its result is
// not NIL for :TEST, NIL for :TEST-NOT. Inline, so that a search's loop
// runs EQL without a call.
static inline bool test_holds(const Test& t, Ref a, Ref b) {
    bool result;
    switch (t.kind) {
        case TestKind::EQL: result = is_eql(a, b); break;
        case TestKind::EQ: result = a == b; break;
        case TestKind::EQUAL: result = is_equal(a, b); break;
        default: result = apply_function(t.fn, t.call_args) != NIL; break;
    }
    return result == t.sense;
}

static inline bool satisfies(Test& t, Ref a, Ref b) {
    make_test_args(t, a, b);
    return test_holds(t, a, b);
}

// The walk of find_pair, judging each test by holds(x, key) once its
// argument list is made.
template <typename Holds>
static inline Ref find_pair_by(Test& t, Ref x, Ref alist, Holds holds) {
    RootFrame roots = open_root_frame();
    Ref cursor;  // a test function may cut the list behind the walk
    roots.protect(cursor);
    CycleGuard guard;
    Ref found = NIL;
    for (cursor = alist; is_cons(cursor); cursor = cdr(cursor)) {
        guard.step(cursor);
        Ref pair = car(cursor);
        if (!is_cons(pair)) continue;
        Ref key = car(pair);
        make_test_args(t, x, key);
        if (holds(x, key)) {
            found = pair;
            break;
        }
    }
    roots.close();
    return found;
}

// The first CONS element of alist whose car satisfies the test with x,
// called as (test x key); elements that are not CONSes are skipped. The
// default test, EQL of an integer item, has a walk of its own, which looks
// at the item once instead of at every key: a key is EQL to it when it is
// the same node or a FIXNUM of the same value.
static Ref find_pair(Test& t, Ref x, Ref alist) {
    if (t.kind == TestKind::EQL && t.sense && is_fixnum(x)) {
        int32_t value = fixnum_value(x);
        return find_pair_by(t, x, alist, [value](Ref item, Ref key) {
            return key == item || (is_fixnum(key) && fixnum_value(key) == value);
        });
    }
    return find_pair_by(t, x, alist, [&t](Ref item, Ref key) { return test_holds(t, item, key); });
}

// ---- Accessors ----------------------------------------------------------------

// Takes cars ('a') and cdrs ('d') in the order of the path text. Running
// into NIL early gives NIL; running into any other atom is an error. Inline
// in every accessor, whose constant path then unrolls into plain steps.
[[gnu::always_inline]] static inline Ref walk_path(Ref args, const char* path) {
    Ref value = next_arg_of_type(CONS, &args);
    check_no_more_args(args);
    for (; *path != '\0'; ++path) {
        if (!is_cons(value)) {
            if (value == NIL) return NIL;
            fail_at_form(MSG_BAD_ARGUMENT);
        }
        value = *path == 'a' ? car(value) : cdr(value);
    }
    return value;
}

// Each accessor's path is its letters between C and R, read from the R end.
Ref bi_car(Ref args) { return walk_path(args, "a"); }
Ref bi_cdr(Ref args) { return walk_path(args, "d"); }
Ref bi_caar(Ref args) { return walk_path(args, "aa"); }
Ref bi_cadr(Ref args) { return walk_path(args, "da"); }
Ref bi_cdar(Ref args) { return walk_path(args, "ad"); }
Ref bi_cddr(Ref args) { return walk_path(args, "dd"); }
Ref bi_caaar(Ref args) { return walk_path(args, "aaa"); }
Ref bi_caadr(Ref args) { return walk_path(args, "daa"); }
Ref bi_cadar(Ref args) { return walk_path(args, "ada"); }
Ref bi_caddr(Ref args) { return walk_path(args, "dda"); }
Ref bi_cdaar(Ref args) { return walk_path(args, "aad"); }
Ref bi_cdadr(Ref args) { return walk_path(args, "dad"); }
Ref bi_cddar(Ref args) { return walk_path(args, "add"); }
Ref bi_cdddr(Ref args) { return walk_path(args, "ddd"); }
Ref bi_caaaar(Ref args) { return walk_path(args, "aaaa"); }
Ref bi_caaadr(Ref args) { return walk_path(args, "daaa"); }
Ref bi_caadar(Ref args) { return walk_path(args, "adaa"); }
Ref bi_caaddr(Ref args) { return walk_path(args, "ddaa"); }
Ref bi_cadaar(Ref args) { return walk_path(args, "aada"); }
Ref bi_cadadr(Ref args) { return walk_path(args, "dada"); }
Ref bi_caddar(Ref args) { return walk_path(args, "adda"); }
Ref bi_cadddr(Ref args) { return walk_path(args, "ddda"); }
Ref bi_cdaaar(Ref args) { return walk_path(args, "aaad"); }
Ref bi_cdaadr(Ref args) { return walk_path(args, "daad"); }
Ref bi_cdadar(Ref args) { return walk_path(args, "adad"); }
Ref bi_cdaddr(Ref args) { return walk_path(args, "ddad"); }
Ref bi_cddaar(Ref args) { return walk_path(args, "aadd"); }
Ref bi_cddadr(Ref args) { return walk_path(args, "dadd"); }
Ref bi_cdddar(Ref args) { return walk_path(args, "addd"); }
Ref bi_cddddr(Ref args) { return walk_path(args, "dddd"); }

// NTH and NTHCDR: n cdrs down the list, then the car for NTH.
static Ref nth_tail(Ref args, bool take_car) {
    int n = fixnum_low16(next_arg_of_type(FIXNUM, &args));
    if (n < 0) fail_at_form(MSG_BAD_ARGUMENT);
    Ref list = next_arg_of_type(CONS, &args);
    if (list == NIL) fail_at_form(MSG_BAD_ARGUMENT);
    check_no_more_args(args);
    while (is_cons(list) && --n >= 0) list = cdr(list);
    return take_car && is_cons(list) ? car(list) : list;
}

Ref bi_nth(Ref args) { return nth_tail(args, true); }
Ref bi_nthcdr(Ref args) { return nth_tail(args, false); }

Ref bi_last(Ref args) {
    Ref list = next_arg_of_type(CONS, &args);
    check_no_more_args(args);
    StepBound bound;
    for (; is_cons(list) && cdr(list) != NIL; list = cdr(list)) bound.step();
    return list;
}

Ref bi_length(Ref args) {
    Ref value = next_arg(&args);
    check_no_more_args(args);
    int32_t n = 0;
    if (is_list(value)) {
        StepBound bound;
        for (; is_cons(value); value = cdr(value)) bound.step();
        n = bound.steps_taken();
    } else if (is_string(value)) {
        n = string_length(value);
    } else if (is_array(value)) {
        n = vector_size(value);
    } else {
        fail_with("bad argument type", value);
    }
    return make_fixnum(n);
}

// ---- Construction -------------------------------------------------------------

Ref bi_cons(Ref args) {
    Ref a = next_arg(&args);
    Ref d = next_arg(&args);
    check_no_more_args(args);
    return make_cons(a, d);
}

// The argument lists of LIST, APPEND, NCONC and the mapping built-ins are
// walked under a CycleGuard: only APPLY can hand them a circular one, and
// each step makes or changes cells.
Ref bi_list(Ref args) {
    RootFrame roots = open_root_frame();
    ListBuilder out;
    roots.protect_list(out);
    CycleGuard guard;
    while (more_args(args)) {
        guard.step(args);
        out.add(next_arg(&args));
    }
    roots.close();
    return out.head;
}

Ref bi_append(Ref args) {
    RootFrame roots = open_root_frame();
    ListBuilder out;
    roots.protect_list(out);
    CycleGuard arg_guard;
    while (more_args(args)) {
        arg_guard.step(args);
        CycleGuard guard;
        for (Ref list = next_arg(&args); is_cons(list); list = cdr(list)) {
            guard.step(list);
            out.add(car(list));
        }
    }
    roots.close();
    return out.head;
}

Ref bi_reverse(Ref args) {
    Ref list = next_arg_of_type(CONS, &args);
    check_no_more_args(args);
    RootFrame roots = open_root_frame();
    Ref result;
    roots.protect(result);
    CycleGuard guard;
    for (; is_cons(list); list = cdr(list)) {
        guard.step(list);
        result = make_cons(car(list), result);
    }
    roots.close();
    return result;
}

// ---- Searching and removing ---------------------------------------------------

Ref bi_member(Ref args) {
    RootFrame roots = open_root_frame();
    Ref item = next_arg(&args);
    Ref cursor = next_arg_of_type(CONS, &args);
    roots.keep(cursor);  // a test function may cut the list behind the walk
    Test test;
    take_test(roots, &args, &test);
    check_no_more_args(args);
    CycleGuard guard;
    for (; is_cons(cursor); cursor = cdr(cursor)) {
        guard.step(cursor);
        if (satisfies(test, item, car(cursor))) break;
    }
    roots.close();
    return is_cons(cursor) ? cursor : NIL;
}

Ref bi_assoc(Ref args) {
    RootFrame roots = open_root_frame();
    Ref item = next_arg(&args);
    Ref alist = next_arg_of_type(CONS, &args);
    Test test;
    take_test(roots, &args, &test);
    check_no_more_args(args);
    Ref pair = find_pair(test, item, alist);
    roots.close();
    return pair;
}

Ref bi_remove(Ref args) {
    RootFrame roots = open_root_frame();
    Ref item = next_arg(&args);
    Ref cursor = next_arg_of_type(CONS, &args);
    roots.keep(cursor);
    Test test;
    take_test(roots, &args, &test);
    check_no_more_args(args);
    ListBuilder out;
    roots.protect_list(out);
    CycleGuard guard;
    for (; is_cons(cursor); cursor = cdr(cursor)) {
        guard.step(cursor);
        if (!satisfies(test, item, car(cursor))) out.add(car(cursor));
    }
    roots.close();
    return out.head;
}

// Cuts the satisfying elements out of the list in place: leading ones are
// skipped (their CONSes are left untouched), later ones are unlinked from
// the previous kept CONS.
Ref bi_delete(Ref args) {
    RootFrame roots = open_root_frame();
    Ref item = next_arg(&args);
    Ref result = next_arg_of_type(CONS, &args);
    Ref kept, cursor;  // a test function may cut the list behind the walk
    roots.keep(result);
    roots.protect(kept, cursor);
    Test test;
    take_test(roots, &args, &test);
    check_no_more_args(args);
    CycleGuard guard;
    while (is_cons(result) && satisfies(test, item, car(result))) {
        guard.step(result);
        result = cdr(result);
    }
    if (is_cons(result)) {
        kept = result;
        for (cursor = cdr(kept); is_cons(cursor); cursor = cdr(cursor)) {
            guard.step(cursor);
            if (satisfies(test, item, car(cursor)))
                set_cdr(kept, cdr(cursor));
            else
                kept = cursor;
        }
    }
    roots.close();
    return result;
}

// ---- Tree rewriting (SUBST, SUBLIS) -------------------------------------------

// One rewriting job: every subtree, tested in pre-order, is either replaced
// or (for a CONS) copied. The copy is built top-down: each fresh CONS first
// holds the original car and cdr, and each of those fields is then
// overwritten by its own rewritten copy. So the copy under construction is
// always reachable from `result`, the originals still to be visited are
// reachable from the copy, and the recursion needs no protection of its own.
struct Rewrite {
    Test test;
    Ref result;     // protected: the tree, then its copy
    Ref old_value;  // SUBST: what to replace, tested as (test subtree old)
    Ref new_value;  // SUBST: its replacement
    Ref alist;      // SUBLIS: pairs (key . replacement), tested as (test subtree key)
    bool from_alist;
};

// A field holding a subtree still to be rewritten.
enum SlotField : uint8_t { SLOT_RESULT, SLOT_CAR, SLOT_CDR };
struct Slot {
    Ref cell;
    SlotField field;
};

static Ref slot_value(const Rewrite& rw, Slot s) {
    switch (s.field) {
        case SLOT_RESULT: return rw.result;
        case SLOT_CAR: return car(s.cell);
        default: return cdr(s.cell);
    }
}

static void set_slot(Rewrite& rw, Slot s, Ref v) {
    switch (s.field) {
        case SLOT_RESULT: rw.result = v; break;
        case SLOT_CAR: set_car(s.cell, v); break;
        default: relink_cdr(s.cell, v); break;
    }
}

static bool find_replacement(Rewrite& rw, Ref tree, Ref* replacement) {
    if (!rw.from_alist) {
        if (!satisfies(rw.test, tree, rw.old_value)) return false;
        *replacement = rw.new_value;
        return true;
    }
    Ref pair = find_pair(rw.test, tree, rw.alist);
    if (pair == NIL) return false;
    *replacement = cdr(pair);
    return true;
}

// One level of a rewriting walk: the slot whose subtree is rewritten now,
// and the cycle guard of the cdr chain it moves along.
struct RewriteFrame {
    Slot slot;
    CycleGuard guard;
};

// Rewrites the subtree in the slot: each node first, then its car side one
// level deeper on the walk stack, then its cdr side within the same level,
// which keeps the pre-order of the tests while neither depth nor length
// costs host stack. A tree that shares its parts is copied out in full,
// which can take exponential time, so every node polls the break keys
// (before its subtree is read: no raw reference is held across a break
// loop).
static void rewrite_slot(Rewrite& rw, Slot slot) {
    WalkFrames<RewriteFrame> levels;
    levels.start();
    RewriteFrame* f = levels.push();
    if (!f) fail_at_form(MSG_TOO_DEEP);
    *f = RewriteFrame{slot, CycleGuard{}};
    while (!levels.empty()) {
        f = levels.top();
        poll_keyboard();
        Ref tree = slot_value(rw, f->slot);
        Ref replacement;
        if (find_replacement(rw, tree, &replacement)) {
            set_slot(rw, f->slot, replacement);
            levels.pop();
            continue;
        }
        if (!is_cons(tree)) {
            levels.pop();
            continue;
        }
        f->guard.step(tree);
        Ref cell = make_cons(car(tree), cdr(tree));
        set_slot(rw, f->slot, cell);
        f->slot = Slot{cell, SLOT_CDR};
        RewriteFrame* deeper = levels.depth <= MAX_TREE_DEPTH ? levels.push() : nullptr;
        if (!deeper) fail_at_form(MSG_TOO_DEEP);
        *deeper = RewriteFrame{Slot{cell, SLOT_CAR}, CycleGuard{}};
    }
    levels.finish();
}

// The rewritten tree, kept while it is built through the caller's frame.
static Ref rewrite_tree(RootFrame& roots, Rewrite& rw, Ref tree) {
    rw.result = tree;
    roots.keep(rw.result);
    rewrite_slot(rw, Slot{NIL, SLOT_RESULT});
    return rw.result;
}

Ref bi_subst(Ref args) {
    RootFrame roots = open_root_frame();
    Rewrite rw;
    rw.new_value = next_arg(&args);
    rw.old_value = next_arg(&args);
    Ref tree = next_arg(&args);
    take_test(roots, &args, &rw.test);
    check_no_more_args(args);
    rw.alist = NIL;
    rw.from_alist = false;
    Ref result = rewrite_tree(roots, rw, tree);
    roots.close();
    return result;
}

Ref bi_sublis(Ref args) {
    RootFrame roots = open_root_frame();
    Rewrite rw;
    rw.alist = next_arg_of_type(CONS, &args);
    Ref tree = next_arg(&args);
    take_test(roots, &args, &rw.test);
    check_no_more_args(args);
    rw.old_value = rw.new_value = NIL;
    rw.from_alist = true;
    Ref result = rewrite_tree(roots, rw, tree);
    roots.close();
    return result;
}

// ---- Mapping ------------------------------------------------------------------

// Builds the arguments of the next call from the holder (the lists, last
// first) and advances each holder entry; false when a list is used up.
static bool next_call_args(Ref holder, bool on_tails, Ref* call_args) {
    *call_args = NIL;
    for (; is_cons(holder); holder = cdr(holder)) {
        Ref list = car(holder);
        if (!is_cons(list)) return false;
        *call_args = make_cons(on_tails ? list : car(list), *call_args);
        set_car(holder, cdr(list));
    }
    return true;
}

// The four mapping built-ins: the function gets the elements (MAPC, MAPCAR)
// or the tails (MAPL, MAPLIST) of all the lists side by side, until the
// shortest is used up; the results are collected (MAPCAR, MAPLIST) or the
// first list is returned (MAPC, MAPL).
static Ref map_lists(Ref args, bool on_tails, bool collect) {
    RootFrame roots = open_root_frame();
    Ref fn, holder, call_args;
    ListBuilder out;
    roots.protect(fn, holder, call_args);
    roots.protect_list(out);
    fn = next_arg(&args);
    Ref first = next_arg_of_type(CONS, &args);
    holder = make_cons(first, NIL);
    CycleGuard guard;
    while (more_args(args)) {
        guard.step(args);
        holder = make_cons(next_arg_of_type(CONS, &args), holder);
    }
    if (is_symbol(fn)) fn = evaluate(fn);
    while (next_call_args(holder, on_tails, &call_args)) {
        // Applying a built-in never passes through evaluate, so the keyboard
        // is polled here too: MAPC of CAR over a circular list can be broken.
        poll_keyboard();
        Ref value = apply_function(fn, call_args);
        if (collect) out.add(value);
    }
    roots.close();
    return collect ? out.head : first;
}

Ref bi_mapc(Ref args) { return map_lists(args, false, false); }
Ref bi_mapcar(Ref args) { return map_lists(args, false, true); }
Ref bi_mapl(Ref args) { return map_lists(args, true, false); }
Ref bi_maplist(Ref args) { return map_lists(args, true, true); }

// ---- Changing lists in place --------------------------------------------------

static Ref replace_field(Ref args, bool in_car) {
    Ref cell = next_arg_of_type(CONS, &args);
    if (cell == NIL) fail_at_form(MSG_BAD_ARGUMENT);
    Ref value = next_arg(&args);
    check_no_more_args(args);
    if (in_car)
        set_car(cell, value);
    else
        relink_cdr(cell, value);
    return cell;
}

Ref bi_rplaca(Ref args) { return replace_field(args, true); }
Ref bi_rplacd(Ref args) { return replace_field(args, false); }

// Joins the non-NIL lists by pointing each one's last CONS at the next list;
// each argument is type-checked only when its turn comes, so a later atom
// leaves the joins made before it.
Ref bi_nconc(Ref args) {
    Ref result = NIL;
    Ref last = NIL;
    CycleGuard arg_guard;
    while (more_args(args)) {
        arg_guard.step(args);
        Ref list = next_arg_of_type(CONS, &args);
        if (list == NIL) continue;
        if (last != NIL)
            relink_cdr(last, list);
        else
            result = list;
        CycleGuard guard;
        for (last = list; is_cons(cdr(last)); last = cdr(last)) guard.step(last);
    }
    return result;
}

// ---- Predicates and equality --------------------------------------------------

static Ref one_arg(Ref args) {
    Ref a = next_arg(&args);
    check_no_more_args(args);
    return a;
}

Ref bi_atom(Ref args) { return boolean(!is_cons(one_arg(args))); }
Ref bi_symbolp(Ref args) {
    Ref a = one_arg(args);
    return boolean(a == NIL || is_symbol(a));
}
Ref bi_numberp(Ref args) {
    Ref a = one_arg(args);
    return boolean(is_fixnum(a) || is_flonum(a));
}
Ref bi_null(Ref args) { return boolean(one_arg(args) == NIL); }
Ref bi_listp(Ref args) { return boolean(is_list(one_arg(args))); }
Ref bi_consp(Ref args) { return boolean(is_cons(one_arg(args))); }

// Only the global value counts: a binding in the Environment does not.
Ref bi_boundp(Ref args) {
    Ref sym = next_arg_of_type(SYMBOL, &args);
    check_no_more_args(args);
    return boolean(symbol_value(sym) != s_unbound);
}

static Ref compare_two(Ref args, EqualityFn equal) {
    Ref a = next_arg(&args);
    Ref b = next_arg(&args);
    check_no_more_args(args);
    return boolean(equal(a, b));
}

Ref bi_eq(Ref args) { return compare_two(args, is_eq); }
Ref bi_eql(Ref args) { return compare_two(args, is_eql); }
Ref bi_equal(Ref args) { return compare_two(args, is_equal); }

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow LIST_BUILTINS[] = {
    {"CAR", SUBR, bi_car},
    {"CDR", SUBR, bi_cdr},
    {"CAAR", SUBR, bi_caar},
    {"CADR", SUBR, bi_cadr},
    {"CDAR", SUBR, bi_cdar},
    {"CDDR", SUBR, bi_cddr},
    {"CAAAR", SUBR, bi_caaar},
    {"CAADR", SUBR, bi_caadr},
    {"CADAR", SUBR, bi_cadar},
    {"CADDR", SUBR, bi_caddr},
    {"CDAAR", SUBR, bi_cdaar},
    {"CDADR", SUBR, bi_cdadr},
    {"CDDAR", SUBR, bi_cddar},
    {"CDDDR", SUBR, bi_cdddr},
    {"CAAAAR", SUBR, bi_caaaar},
    {"CAAADR", SUBR, bi_caaadr},
    {"CAADAR", SUBR, bi_caadar},
    {"CAADDR", SUBR, bi_caaddr},
    {"CADAAR", SUBR, bi_cadaar},
    {"CADADR", SUBR, bi_cadadr},
    {"CADDAR", SUBR, bi_caddar},
    {"CADDDR", SUBR, bi_cadddr},
    {"CDAAAR", SUBR, bi_cdaaar},
    {"CDAADR", SUBR, bi_cdaadr},
    {"CDADAR", SUBR, bi_cdadar},
    {"CDADDR", SUBR, bi_cdaddr},
    {"CDDAAR", SUBR, bi_cddaar},
    {"CDDADR", SUBR, bi_cddadr},
    {"CDDDAR", SUBR, bi_cdddar},
    {"CDDDDR", SUBR, bi_cddddr},
    {"CONS", SUBR, bi_cons},
    {"LIST", SUBR, bi_list},
    {"APPEND", SUBR, bi_append},
    {"REVERSE", SUBR, bi_reverse},
    {"LAST", SUBR, bi_last},
    {"NTH", SUBR, bi_nth},
    {"NTHCDR", SUBR, bi_nthcdr},
    {"MEMBER", SUBR, bi_member},
    {"ASSOC", SUBR, bi_assoc},
    {"SUBST", SUBR, bi_subst},
    {"SUBLIS", SUBR, bi_sublis},
    {"REMOVE", SUBR, bi_remove},
    {"LENGTH", SUBR, bi_length},
    {"MAPC", SUBR, bi_mapc},
    {"MAPCAR", SUBR, bi_mapcar},
    {"MAPL", SUBR, bi_mapl},
    {"MAPLIST", SUBR, bi_maplist},
    {"RPLACA", SUBR, bi_rplaca},
    {"RPLACD", SUBR, bi_rplacd},
    {"NCONC", SUBR, bi_nconc},
    {"DELETE", SUBR, bi_delete},
    {"ATOM", SUBR, bi_atom},
    {"SYMBOLP", SUBR, bi_symbolp},
    {"NUMBERP", SUBR, bi_numberp},
    {"BOUNDP", SUBR, bi_boundp},
    {"NULL", SUBR, bi_null},
    {"NOT", SUBR, bi_null},
    {"LISTP", SUBR, bi_listp},
    {"CONSP", SUBR, bi_consp},
    {"EQ", SUBR, bi_eq},
    {"EQL", SUBR, bi_eql},
    {"EQUAL", SUBR, bi_equal},
};
// clang-format on
const int LIST_BUILTIN_COUNT = sizeof LIST_BUILTINS / sizeof LIST_BUILTINS[0];
