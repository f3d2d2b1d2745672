// The fuzzing session: one interpreter brought up once, the host-reaching
// built-ins replaced, and a snapshot of the state after start-up that is put
// back before every input, so that an input behaves the same whatever ran
// before it (which keeps a crashing input reproducible on its own).
#include "fuzz_session.h"

#include <cstdio>
#include <cstdlib>

#include "core/store.h"
#include "core/symbols.h"
#include "eval/eval.h"
#include "fake_host.h"
#include "io/reader.h"
#include "io/streams.h"
#include "lib/args.h"
#include "lib/builtin_fns.h"
#include "lib/builtins.h"
#include "machine/console.h"
#include "toplevel/context.h"
#include "toplevel/errors.h"
#include "toplevel/toplevel.h"

namespace {

// Break-key polls one input may use (one every 100 evaluations and one per
// character written to the console): enough for any real program among the
// seeds, small enough that an endless loop costs well under a second.
constexpr long POLL_BUDGET = 20000;
// Most node segments one EXPAND may add, so that one call cannot claim
// gigabytes of the arena.
constexpr int MAX_EXPAND = 16;

// What OPENI's stand-in serves: a little of every kind of token.
const char SAMPLE_FILE[] =
    "(define (x) \"text\" 12 -3.5e2 #\\a) ; comment\n"
    "'quoted `(back ,x ,@y) #(1 2) |odd sym| 1.0\n"
    "last line without newline";

// The state after start-up, a GC root through the EvalStack.
struct Snapshot {
    Ref obarray;     // the symbol table's ARRAY
    Ref buckets;     // a copy of its buckets
    Ref readtable;   // the read table's ARRAY
    Ref read_entries;  // a copy of its entries
    Ref symbols;     // list of (symbol value . plist), every entered symbol
    int16_t nodes_per_segment;
};
Snapshot snap;

Ref inert_builtin(Ref) { return NIL; }

// OPENO writes into the void, OPENI reads the sample text.
Ref open_stand_in(Ref args, bool for_input) {
    next_arg(&args);
    check_no_more_args(args);
    Ref file = make_stream(nullptr);
    FILE* f = for_input ? fmemopen(const_cast<char*>(SAMPLE_FILE), sizeof SAMPLE_FILE - 1, "rb")
                        : std::fopen("/dev/null", "wb");
    if (!f) return NIL;
    FileStream* fs = static_cast<FileStream*>(std::malloc(sizeof(FileStream)));
    if (!fs) {
        std::fclose(f);
        return NIL;
    }
    *fs = FileStream{f, false, false, false};
    attach_file_stream(file, fs);
    return file;
}

Ref openi_stand_in(Ref args) { return open_stand_in(args, true); }
Ref openo_stand_in(Ref args) { return open_stand_in(args, false); }

// EXPAND with its count capped.
Ref expand_capped(Ref args) {
    Ref n = next_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    int16_t count = fixnum_low16(n);
    if (count > MAX_EXPAND) count = MAX_EXPAND;
    return bi_expand(make_cons(make_fixnum(count), NIL));
}

void replace_host_builtins() {
    static const char* const inert[] = {"DOS", "EXIT", "LOAD", "TRANSCRIPT", "POKE", "GET-KEY"};
    for (const char* name : inert) define_builtin(name, SUBR, inert_builtin);
    define_builtin("OPENI", SUBR, openi_stand_in);
    define_builtin("OPENO", SUBR, openo_stand_in);
    define_builtin("EXPAND", SUBR, expand_capped);
}

Ref copy_vector(Ref v) {
    Ref** saved = evstack_save();
    PROTECT_KEEP(v);
    Ref copy = make_array(vector_size(v));
    for (unsigned i = 0; i < vector_size(v); ++i) vector_set(copy, i, vector_ref(v, i));
    evstack_restore(saved);
    return copy;
}

void restore_vector(Ref v, Ref copy) {
    for (unsigned i = 0; i < vector_size(copy); ++i) vector_set(v, i, vector_ref(copy, i));
}

// Records every entered symbol's value and property list. The entries are
// consed onto snap.symbols, which is protected, so each step is safe.
void take_snapshot() {
    snap.obarray = symbol_value(s_obarray);
    snap.buckets = copy_vector(snap.obarray);
    snap.readtable = symbol_value(s_readtable);
    snap.read_entries = copy_vector(snap.readtable);
    snap.nodes_per_segment = store.nodes_per_segment;
    Ref** saved = evstack_save();
    Ref entry;
    PROTECT1(entry);
    for (unsigned b = 0; b < vector_size(snap.buckets); ++b) {
        for (Ref p = vector_ref(snap.buckets, b); is_cons(p); p = cdr(p)) {
            Ref sym = car(p);
            entry = make_cons(symbol_value(sym), symbol_plist(sym));
            entry = make_cons(sym, entry);
            snap.symbols = make_cons(entry, snap.symbols);
        }
    }
    evstack_restore(saved);
}

void restore_snapshot() {
    set_symbol_value(s_obarray, snap.obarray);
    restore_vector(snap.obarray, snap.buckets);
    restore_vector(snap.readtable, snap.read_entries);
    for (Ref p = snap.symbols; is_cons(p); p = cdr(p)) {
        Ref sym = car(car(p));
        set_symbol_value(sym, car(cdr(car(p))));
        set_symbol_plist(sym, cdr(cdr(car(p))));
    }
    store.nodes_per_segment = snap.nodes_per_segment;
    environment = NIL;
    break_level = 0;
    prompt_pending = true;
    read_depth = 0;
    set_file_saved_char(symbol_value(s_standard_input), 0);
}

}  // namespace

void fuzz_session_start() {
    static bool started;
    if (started) return;
    started = true;
    if (std::getenv("QUIRN_FUZZ_ECHO")) fake_host_set_echo(true);
    console_start("");
    Context startup;
    push_context(&startup, CTX_TOPLEVEL | CTX_ERROR, 1);
    if (ARM_CONTEXT(startup)) {
        std::fputs("fuzz: the interpreter failed to start\n", stderr);
        std::abort();
    }
    init_interpreter();
    replace_host_builtins();
    pop_context(&startup);
    // The snapshot's references stay at the bottom of the EvalStack for
    // the life of the process; every later frame saves a top above them.
    PROTECT4(snap.obarray, snap.buckets, snap.readtable, snap.read_entries);
    PROTECT1(snap.symbols);
    take_snapshot();
}

void fuzz_session_run(const unsigned char* data, size_t size) {
    fuzz_session_start();
    restore_snapshot();
    fake_host_begin(data, size, POLL_BUDGET);
    Ref** saved = evstack_save();
    static Ref expr;  // static: read again after a resumption
    PROTECT1(expr);
    Context top;
    push_context(&top, CTX_TOPLEVEL | CTX_ERROR, s_t);
    for (;;) {
        if (ARM_CONTEXT(top) != 0) {
            // An error, TOP-LEVEL or Ctrl-C unwound to here: as the top
            // level does, drop the hooks and the rest of the line.
            set_symbol_value(s_evalhook, NIL);
            set_symbol_value(s_applyhook, NIL);
            break_level = 0;
            if (fake_host_budget_spent()) break;
            discard_input_line();
        }
        if (!read_expr(symbol_value(s_standard_input), &expr, false)) break;
        expr = evaluate(expr);
        print_value(expr);
    }
    pop_context(&top);
    evstack_restore(saved);
}
