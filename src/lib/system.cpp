// The system built-ins: memory management and statistics, TYPE-OF, the
// back-trace, leaving the program, and raw access to machine memory by
// segment:offset address.
#include "lib/system.h"

#include "core/args.h"
#include "core/errors.h"
#include "core/gc.h"
#include "core/hooks.h"
#include "core/memory_map.h"
#include "core/node.h"
#include "core/store.h"
#include "core/system_symbols.h"
#include "io/printer.h"
#include "io/streams.h"

// An optional count argument: the low 16 bits of a FIXNUM, signed.
static int16_t optional_count(Ref* args, int16_t default_count) {
    return more_args(*args) ? fixnum_low16(next_arg_of_type(FIXNUM, args)) : default_count;
}

// ---- Memory ---------------------------------------------------------------

Ref bi_gc(Ref args) {
    check_no_more_args(args);
    collect_garbage();
    return NIL;
}

// Adds up to count segments, stopping at the first the store refuses.
Ref bi_expand(Ref args) {
    int16_t count = optional_count(&args, 1);
    check_no_more_args(args);
    int added = 0;
    while (added < count && add_node_segment()) added++;
    return make_fixnum(added);
}

// Sets the size of the segments added from now on. Any 16-bit count is
// kept as given: one that is negative or whose segment would not fit in
// 64 KB is refused by add_node_segment when a segment is wanted, so it
// stops the store's growth the way 0 does. The answer is made before the
// change, so ALLOC itself never grows the store by a segment of the new size.
Ref bi_alloc(Ref args) {
    Ref count = next_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    Ref previous = make_fixnum(store.nodes_per_segment);
    store.nodes_per_segment = fixnum_low16(count);
    return previous;
}

Ref bi_mem(Ref args) {
    check_no_more_args(args);
    print_memory_stats();
    return NIL;
}

// ---- Values and the evaluation ---------------------------------------------

// Surplus arguments are ignored.
Ref bi_type_of(Ref args) {
    Ref value = next_arg(&args);
    if (value == NIL) return NIL;
    uint8_t type = node_type(value);
    if (type == FREE || type > ARRAY) fail_at_form("bad node type");
    return s_type_keywords[type];
}

void print_backtrace(int n) {
    for (int depth = trace_depth; depth >= 0; --depth) {
        if (n >= 0) {
            if (n == 0) break;
            --n;
        }
        if (depth < trace_entries) print_value(trace_stack[depth]);
    }
}

Ref bi_baktrace(Ref args) {
    int16_t count = optional_count(&args, -1);
    check_no_more_args(args);
    print_backtrace(count);
    return NIL;
}

// The highest exit status a process can report.
constexpr int32_t LAST_EXIT_STATUS = 255;

// (EXIT) ends the run as the end of input does; (EXIT n) with status n.
Ref bi_exit(Ref args) {
    Ref status = more_args(args) ? next_arg_of_type(FIXNUM, &args) : NIL;
    check_no_more_args(args);
    if (status == NIL) wrap_up();
    int32_t n = fixnum_value(status);
    if (n < 0 || n > LAST_EXIT_STATUS) fail_with("bad argument type", status);
    wrap_up_with(n);
}

// ---- Machine memory ---------------------------------------------------------

// The address of a word's second byte: the offset wraps within the segment,
// as an 8086 word access at offset FFFFh does.
static uint32_t next_byte_address(uint32_t address) {
    return (address & 0xFFFF0000u) | ((address + 1) & 0xFFFFu);
}

static uint32_t address_arg(Ref* args) {
    return static_cast<uint32_t>(fixnum_value(next_arg_of_type(FIXNUM, args)));
}

Ref bi_peek(Ref args) {
    uint32_t address = address_arg(&args);
    check_no_more_args(args);
    uint16_t word = static_cast<uint16_t>(peek_byte(address) | peek_byte(next_byte_address(address)) << 8);
    return make_fixnum(static_cast<int16_t>(word));
}

Ref bi_poke(Ref args) {
    uint32_t address = address_arg(&args);
    Ref value = next_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    uint32_t word = static_cast<uint32_t>(fixnum_value(value));
    poke_byte(address, static_cast<uint8_t>(word));
    poke_byte(next_byte_address(address), static_cast<uint8_t>(word >> 8));
    if (nodes_poked) check_hook_from_now();  // the bytes may have been *EVALHOOK*'s value
    return value;
}

// A reference is the node's segment:offset address, so it is the answer.
Ref bi_address_of(Ref args) {
    Ref value = next_arg(&args);
    check_no_more_args(args);
    return make_fixnum(static_cast<int32_t>(value));
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow SYSTEM_BUILTINS[] = {
    {"BAKTRACE", SUBR, bi_baktrace},
    {"GC", SUBR, bi_gc},
    {"EXPAND", SUBR, bi_expand},
    {"ALLOC", SUBR, bi_alloc},
    {"MEM", SUBR, bi_mem},
    {"TYPE-OF", SUBR, bi_type_of},
    {"EXIT", SUBR, bi_exit},
    {"PEEK", SUBR, bi_peek},
    {"POKE", SUBR, bi_poke},
    {"ADDRESS-OF", SUBR, bi_address_of},
};
// clang-format on
const int SYSTEM_BUILTIN_COUNT = sizeof SYSTEM_BUILTINS / sizeof SYSTEM_BUILTINS[0];
