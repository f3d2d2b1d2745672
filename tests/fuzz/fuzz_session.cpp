// The fuzzing session: one interpreter brought up once, the host-reaching
// built-ins replaced, and a snapshot of the state after start-up that is put
// back before every input, so that an input behaves the same whatever ran
// before it (which keeps a crashing input reproducible on its own).
#include "fuzz_session.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "core/args.h"
#include "core/builtins.h"
#include "core/context.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "eval/eval.h"
#include "fake_host.h"
#include "host/host_terminal.h"
#include "io/streams.h"
#include "lib/system.h"
#include "toplevel/errors.h"
#include "toplevel/init.h"
#include "toplevel/toplevel.h"

namespace {

// Break-key polls one input may use (one every 100 evaluations and one per
// character written to the console): enough for the programs among the
// seeds, small enough that an endless loop costs well under a second. A
// build that collects at every allocation gets far fewer.
#ifdef QUIRN_GC_STRESS
constexpr long POLL_BUDGET = 200;
#else
constexpr long POLL_BUDGET = 5000;
#endif
// The break keys an input may have pressed, and the spacing of the polls
// its second byte can choose.
constexpr unsigned char KEY_CTRL_B = 2;
constexpr unsigned char KEY_CTRL_C = 3;
constexpr long PLANNED_POLL_STEP = 3;
// Most node segments one EXPAND may add, so that one call cannot claim
// gigabytes of the arena.
constexpr int MAX_EXPAND = 16;
// The stand-ins open no descriptor numbered this high, as on a host whose
// limit is the usual 1024: an input that keeps thousands of files open
// would otherwise leave the worker none for the leak checker at its exit.
constexpr int MAX_STAND_IN_FD = 1024;

// What OPENI's stand-in serves: a little of every kind of token.
const char SAMPLE_FILE[] =
    "(define (x) \"text\" 12 -3.5e2 #\\a) ; comment\n"
    "'quoted `(back ,x ,@y) #(1 2) |odd sym| 1.0\n"
    "last line without newline";

// The state after start-up. All of it is held on the property list of
// *OBARRAY*, which the collector marks whatever an input does to the value:
// the EvalStack holds exactly what it holds under the real top level, so an
// input meets the same stack limits as in quirn, and an input that drops the
// symbol table cannot take the snapshot with it.
struct Snapshot {
    Ref holder;        // the indicator of the property that is `held`
    Ref held;          // (obarray buckets readtable read-entries . symbols)
    Ref obarray;       // the symbol table's ARRAY
    Ref buckets;       // a copy of its buckets
    Ref readtable;     // the read table's ARRAY
    Ref read_entries;  // a copy of its entries
    Ref symbols;       // list of (symbol value . plist), every entered symbol
    int16_t nodes_per_segment;
    int16_t poll_countdown;  // so that a planned key meets the same poll
};
Snapshot snap;

Ref inert_builtin(Ref) { return NIL; }

// OPENO writes into the void, OPENI reads the sample text.
Ref open_stand_in(Ref args, bool for_input) {
    next_arg(&args);
    check_no_more_args(args);
    Ref file = make_stream(nullptr);
    int fd = for_input ? memfd_create("sample", 0) : open("/dev/null", O_WRONLY);
    if (fd < 0) return NIL;
    bool unusable =
        fd >= MAX_STAND_IN_FD ||
        (for_input && (write(fd, SAMPLE_FILE, sizeof SAMPLE_FILE - 1) < 0 || lseek(fd, 0, SEEK_SET) != 0));
    if (unusable) {
        close(fd);
        return NIL;
    }
    FileStream* fs = open_descriptor_stream(fd, !for_input);
    if (!fs) return NIL;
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
    RootFrame roots = open_root_frame();
    roots.keep(v);
    Ref copy = make_array(vector_size(v));
    for (unsigned i = 0; i < vector_size(v); ++i) vector_set(copy, i, vector_ref(v, i));
    roots.close();
    return copy;
}

void restore_vector(Ref v, Ref copy) {
    for (unsigned i = 0; i < vector_size(copy); ++i) vector_set(v, i, vector_ref(copy, i));
}

// Records every entered symbol's value and property list.
void take_snapshot() {
    RootFrame roots = open_root_frame();
    Ref entry, list;
    roots.protect(entry, list);
    snap.holder = intern_static("fuzz snapshot");
    snap.obarray = symbol_value(s_obarray);
    snap.readtable = symbol_value(s_readtable);
    snap.nodes_per_segment = store.nodes_per_segment;
    snap.poll_countdown = poll_countdown;
    // Each part is linked into `list` before the next allocation; the
    // entries go in front of the four arrays.
    list = make_cons(snap.obarray, make_cons(snap.readtable, NIL));
    entry = snap.buckets = copy_vector(snap.obarray);
    list = make_cons(entry, list);
    entry = snap.read_entries = copy_vector(snap.readtable);
    list = make_cons(entry, list);
    for (unsigned b = 0; b < vector_size(snap.buckets); ++b) {
        for (Ref p = vector_ref(snap.buckets, b); is_cons(p); p = cdr(p)) {
            entry = make_cons(symbol_value(car(p)), symbol_plist(car(p)));
            entry = make_cons(car(p), entry);
            list = make_cons(entry, list);
        }
    }
    snap.held = snap.symbols = list;
    put_prop(s_obarray, list, snap.holder);
    roots.close();
}

void restore_snapshot() {
    set_symbol_value(s_obarray, snap.obarray);
    restore_vector(snap.obarray, snap.buckets);
    restore_vector(snap.readtable, snap.read_entries);
    for (Ref p = snap.symbols; is_cons(p) && is_cons(car(p)); p = cdr(p)) {
        Ref sym = car(car(p));
        set_symbol_value(sym, car(cdr(car(p))));
        set_symbol_plist(sym, cdr(cdr(car(p))));
    }
    // *OBARRAY*'s own property list is back as it was before the snapshot
    // was put on it; while the property is added again the snapshot is
    // held by the EvalStack.
    RootFrame roots = open_root_frame();
    roots.keep(snap.held);
    put_prop(s_obarray, snap.held, snap.holder);
    roots.close();
    store.nodes_per_segment = snap.nodes_per_segment;
    poll_countdown = snap.poll_countdown;
    environment = NIL;
    break_level = 0;
    prompt_pending = true;
    read_depth = 0;
    set_file_saved_char(symbol_value(s_standard_input), 0);
}

// An input that starts with Ctrl-B or Ctrl-C has that key pressed during
// the break-key poll that its second byte chooses; the rest is typed.
void begin_input(const unsigned char* data, size_t size) {
    bool planned = size >= 2 && (data[0] == KEY_CTRL_B || data[0] == KEY_CTRL_C);
    if (!planned) {
        fake_host_begin(data, size, POLL_BUDGET);
        return;
    }
    fake_host_begin(data + 2, size - 2, POLL_BUDGET);
    fake_host_plan_key(data[0], 1 + data[1] * PLANNED_POLL_STEP);
}

[[noreturn]] void fail_to_start() {
    std::fputs("fuzz: the interpreter failed to start\n", stderr);
    std::abort();
}

// An error, TOP-LEVEL or Ctrl-C unwound to the session: reset as the top
// level does, and read on until the input's budget is spent.
void resume_session() {
    toplevel_reset_after_unwinding();
    if (!fake_host_budget_spent()) read_eval_print();
}

}  // namespace

void fuzz_session_start() {
    static bool started;
    if (started) return;
    started = true;
    if (std::getenv("QUIRN_FUZZ_ECHO")) fake_host_set_echo(true);
    install_hooks();
    use_device(&fake_device);
    console_start("", true);
    RUN_IN_CONTEXT(CTX_TOPLEVEL | CTX_ERROR, 1,
                   (init_interpreter(), replace_host_builtins(), take_snapshot()), fail_to_start());
}

void fuzz_session_run(const unsigned char* data, size_t size) {
    fuzz_session_start();
    restore_snapshot();
    begin_input(data, size);
    RUN_IN_CONTEXT(CTX_TOPLEVEL | CTX_ERROR, s_t, read_eval_print(), resume_session());
    host_flush();  // the whole dialogue of this input, before the next
}
