// The collector. Marking works from an explicit stack of nodes marked but
// not yet scanned, kept in host memory and grown as needed up to the number
// of nodes in the store (a node is pushed only when it is marked, so never
// twice). When the stack cannot grow, the rest of that collection marks by
// pointer reversal through CONS and SYMBOL nodes, which needs no memory at
// all, so a collection never fails. The sweep rebuilds the free list in
// segment order, whichever way the marks were made.
//
// Once POKE has written nodes (core/node.h), a field may hold any 32 bits,
// so the marker and the sweep run in their checked form, chosen once per
// collection: the marker follows only references to nodes of a node
// segment and reads elements through the checked accessors, and the sweep
// leaves the owned blocks to release_blocks_of_free_nodes, which goes by
// the store's records rather than by the nodes' fields.
#include "core/gc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/check.h"
#include "core/hooks.h"
#include "core/host_memory.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"

// Entries the mark stack starts with; it doubles from there.
constexpr size_t MARK_STACK_FIRST_ENTRIES = small_limits ? 2 : 1024;

// Nodes marked whose fields or elements are still to be marked. Host memory,
// kept between collections; at most mark_stack_limit entries (tests lower it).
static Ref* mark_stack;
static size_t mark_depth, mark_capacity;
static size_t mark_stack_limit = SIZE_MAX;
// Set when the stack could not grow: the rest of this collection reverses
// pointers, and the stack only holds vectors whose elements are pending.
static bool reversing;
// Set when a vector found while reversing found no room on the stack either:
// it carries NODE_LEFT until a pass over the store marks its elements.
static bool vectors_deferred;

static inline bool reversible(uint8_t type) { return type == CONS || type == SYMBOL; }
static inline bool is_vector_type(uint8_t type) { return type == ARRAY || type == OBJECT; }

// A vector's elements as the marker reads them: as its node names them
// while no POKE has written nodes, else through the checked accessors.
template <bool checked>
static inline Ref* element_block(Ref v) {
    return checked ? vector_elements(v) : named_elements(v);
}
template <bool checked>
static inline int element_count(Ref v) {
    return checked ? vector_size(v) : named_size(v);
}

static bool grow_mark_stack() {
    if (reversing) return false;
    size_t cap = mark_capacity ? mark_capacity * 2 : MARK_STACK_FIRST_ENTRIES;
    size_t nodes = static_cast<size_t>(store.total_nodes);
    if (cap > nodes) cap = nodes;  // never more entries than nodes to mark
    if (cap > mark_stack_limit) cap = mark_stack_limit;
    if (cap <= mark_capacity) return false;
    Ref* p = static_cast<Ref*>(host_realloc(mark_stack, cap * sizeof *p));
    if (!p) return false;
    mark_stack = p;
    mark_capacity = cap;
    return true;
}

void limit_mark_stack(size_t entries) {
    std::free(mark_stack);
    mark_stack = nullptr;
    mark_depth = mark_capacity = 0;
    mark_stack_limit = entries;
}

// ---- Pointer reversal -----------------------------------------------------

// A vector marked while reversing: its elements wait on the stack, or, when
// that is full, in a later pass over the store.
static void defer_vector(Ref v) {
    if (mark_depth < mark_capacity) {
        mark_stack[mark_depth++] = v;
        return;
    }
    node_at(v)->flags |= NODE_LEFT;
    vectors_deferred = true;
}

// Tells whether reversal must descend into child: an unmarked CONS or
// SYMBOL. Any other unmarked node is a leaf and is marked on the spot (a
// vector's elements are deferred), which spares the leaves that fill most
// structures (numbers, strings, built-ins) a reversal step down and up.
// NIL reads as a marked FREE node (core/store.cpp) and is never written.
template <bool checked>
static inline bool needs_descent(Ref child) {
    if (checked && !is_node_address(child)) return false;
    Node* c = node_at(child);
    if (c->flags & NODE_MARK) return false;
    if (reversible(c->type)) return true;
    c->flags |= NODE_MARK;
    if (is_vector_type(c->type) && element_count<checked>(child) > 0) defer_vector(child);
    return false;
}

// Marks everything reachable from root through CONS and SYMBOL fields by
// pointer reversal. Going down a field, the field is made to point at the
// parent (NODE_LEFT tells which field holds the chain); coming back up, it
// is given its child again.
template <bool checked>
static void reverse_mark(Ref root) {
    if (!needs_descent<checked>(root)) return;
    Ref current = root;  // an unmarked CONS or SYMBOL
    Ref parent = NIL;    // chain of reversed parents
    for (;;) {
        Node* n = node_at(current);
        n->flags |= NODE_MARK;
        if (needs_descent<checked>(n->first)) {
            n->flags |= NODE_LEFT;
            Ref child = n->first;
            n->first = parent;
            parent = current;
            current = child;
            continue;
        }
        if (needs_descent<checked>(n->second)) {
            Ref child = n->second;
            n->second = parent;
            parent = current;
            current = child;
            continue;
        }
        // Ascend until a parent still has its second field to visit.
        for (;;) {
            if (parent == NIL) return;
            Node* p = node_at(parent);
            if (p->flags & NODE_LEFT) {
                Ref chain = p->first;
                p->first = current;
                p->flags &= static_cast<uint8_t>(~NODE_LEFT);
                if (needs_descent<checked>(p->second)) {
                    current = p->second;
                    p->second = chain;
                    break;  // descend into the second field
                }
                current = parent;
                parent = chain;
            } else {
                Ref chain = p->second;
                p->second = current;
                current = parent;
                parent = chain;
            }
        }
    }
}

// Marks what a marked node's fields or elements reach, by reversal.
template <bool checked>
static void scan_by_reversal(Ref r) {
    Node* n = node_at(r);
    if (reversible(n->type)) {
        reverse_mark<checked>(n->first);
        reverse_mark<checked>(n->second);
        return;
    }
    Ref* elements = element_block<checked>(r);
    int size = element_count<checked>(r);
    for (int i = 0; i < size; ++i) reverse_mark<checked>(elements[i]);
}

// Marks the elements of the vectors left with NODE_LEFT, pass after pass
// over the store until one finds none.
template <bool checked>
static void mark_deferred_vectors() {
    while (vectors_deferred) {
        vectors_deferred = false;
        for (Ref seg = segment_list; seg != NIL; seg = segment_link(seg)) {
            int count = segment_count(seg);
            Ref r = segment_node(seg, 0);
            for (int i = 0; i < count; ++i, r += sizeof(Node)) {
                Node* n = node_at(r);
                if (!is_vector_type(n->type) || !(n->flags & NODE_LEFT)) continue;
                n->flags &= static_cast<uint8_t>(~NODE_LEFT);
                scan_by_reversal<checked>(r);
                while (mark_depth > 0) scan_by_reversal<checked>(mark_stack[--mark_depth]);
            }
        }
    }
}

// ---- The explicit stack ---------------------------------------------------
// The marking loop keeps the stack and its depth in locals: each mark is a
// byte store, after which the compiler would otherwise have to load every
// global again.

// What a node asks of the marker: nothing (a leaf, or a node marked before),
// its two fields (a CONS or a SYMBOL) or its elements (an ARRAY or an OBJECT).
enum Scan : unsigned { SCAN_NONE = 0, SCAN_FIELDS = 1, SCAN_ELEMENTS = 2 };

// The scan each type asks for, by the whole type byte: a table read costs
// the marker fewer instructions than comparisons, and with an entry for
// every byte value the type needs no mask first. Entries repeat every 16
// values, as a type that POKE has made larger than any node type is read by
// its low four bits.
struct ScanTable {
    uint8_t by_type[256];
};
static constexpr ScanTable make_scan_table() {
    ScanTable t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned type = i & 15u;
        if (type == CONS || type == SYMBOL) t.by_type[i] = SCAN_FIELDS;
        if (type == ARRAY || type == OBJECT) t.by_type[i] = SCAN_ELEMENTS;
    }
    return t;
}
constexpr ScanTable SCAN_TABLE = make_scan_table();
static inline unsigned scan_of(uint8_t type) { return SCAN_TABLE.by_type[type]; }

// Marks an unmarked node and answers what it asks of the marker; SCAN_NONE
// for a node marked before, and for NIL, which reads as marked (core/
// store.cpp) and so is never written. An unmarked node's flags are 0 (only
// marking sets them, and POKE cannot write them), so the mark is stored
// whole rather than added to flags read first.
template <bool checked>
static inline unsigned claim(Ref r) {
    if (checked && !is_node_address(r)) return SCAN_NONE;
    Node* n = node_at(r);
    if (n->flags & NODE_MARK) return SCAN_NONE;
    n->flags = NODE_MARK;
    return scan_of(n->type);
}

// The stack is full: grows it, or else leaves its entries to the reversal
// that marks the rest of this collection, starting with the claimed node r
// when it has something to scan. Answers whether the stack grew.
template <bool checked>
static bool grow_or_reverse(size_t depth, Ref r, unsigned scan) {
    mark_depth = depth;
    if (grow_mark_stack()) return true;
    reversing = true;
    if (scan != SCAN_NONE) scan_by_reversal<checked>(r);
    return false;
}

// Marks everything root reaches from the stack, until the stack is empty or
// could not grow (then `reversing` is set, and the entries left are claimed
// nodes for reversal to scan). A node's first field is followed when it needs
// scanning, else its second, so a list of atoms is walked along its cdrs with
// no push at all; the second waits on the stack only when both need scanning.
template <bool checked>
static void mark_by_stack(Ref root) {
    Ref r = root;
    unsigned scan = claim<checked>(r);
    if (scan == SCAN_NONE) return;
    if (mark_capacity == 0 && !grow_or_reverse<checked>(0, r, scan)) return;
    Ref* stack = mark_stack;
    size_t depth = 0;
    size_t room = mark_capacity;
    for (;;) {
        while (scan == SCAN_FIELDS) {
            Node* n = node_at(r);
            Ref first = n->first;
            Ref second = n->second;
            unsigned scan_first = claim<checked>(first);
            unsigned scan_second = claim<checked>(second);
            if (scan_first == SCAN_NONE) {
                r = second;
                scan = scan_second;
                continue;
            }
            r = first;
            scan = scan_first;
            if (scan_second == SCAN_NONE) continue;
            // The stack never stays full, so a push needs no test before it.
            stack[depth++] = second;
            // The waiting node is in cache, having just been marked: start
            // fetching the node its first field names, which is otherwise
            // loaded only once it is popped. Its second field's node is
            // left to load then: fetching both cost more than it saved.
            __builtin_prefetch(node_at(node_at(second)->first));
            if (depth == room) {
                if (!grow_or_reverse<checked>(depth, r, scan)) return;
                stack = mark_stack;
                room = mark_capacity;
            }
        }
        if (scan == SCAN_ELEMENTS) {
            Ref* elements = element_block<checked>(r);
            int size = element_count<checked>(r);
            for (int i = 0; i < size; ++i) {
                if (claim<checked>(elements[i]) == SCAN_NONE) continue;
                stack[depth++] = elements[i];
                if (depth == room) {
                    if (!grow_or_reverse<checked>(depth, NIL, SCAN_NONE)) {
                        while (++i < size) reverse_mark<checked>(elements[i]);
                        return;
                    }
                    stack = mark_stack;
                    room = mark_capacity;
                }
            }
        }
        if (depth == 0) break;
        r = stack[--depth];
        scan = scan_of(node_at(r)->type);
    }
    mark_depth = 0;
}

// The marker and the sweep start on a cache line of their own, so that
// where their loops fall against the processor's fetch blocks depends on
// this file alone: left to the linker's placement, changes anywhere else in
// the program moved the collector-bound programs by up to 5%.
constexpr int COLLECTOR_CODE_ALIGNMENT = 64;

template <bool checked>
[[gnu::noinline, gnu::aligned(COLLECTOR_CODE_ALIGNMENT)]] static void mark_from(Ref r) {
    if (reversing)
        reverse_mark<checked>(r);
    else
        mark_by_stack<checked>(r);
    while (mark_depth > 0) scan_by_reversal<checked>(mark_stack[--mark_depth]);
}

void mark_node(Ref r) {
    if (nodes_poked)
        mark_from<true>(r);
    else
        mark_from<false>(r);
}

// Frees what an unreachable node owns. Out of line, so that the sweep's loop
// keeps its registers for the common node, which owns nothing.
[[gnu::noinline]] static void release_owned(const Node* n) {
    if (n->first != 0) release_owned_block(n->first);
}

// Types whose nodes own a block (a text, an element block, a stream).
constexpr unsigned OWNER_TYPES = 1u << STRING | 1u << FILE_NODE | 1u << ARRAY | 1u << OBJECT;

// A freed node's type, flags and first field (FREE, 0, 0) and the half of
// its second field that the link written after it covers: one store
// instead of two.
constexpr uint64_t FREED_NODE_HEAD = 0;

// Out of line, so that inlining it into collect_garbage cannot take its
// loop's registers, and aligned as the marker is. Checked, it frees no
// block: release_blocks_of_free_nodes does that after it.
template <bool checked>
[[gnu::noinline, gnu::aligned(COLLECTOR_CODE_ALIGNMENT)]] static void sweep_nodes() {
    Ref free_head = NIL;
    int32_t free_count = 0;
    for (Ref seg = segment_list; seg != NIL; seg = segment_link(seg)) {
        int count = segment_count(seg);
        Node* n = node_at(segment_node(seg, 0));
        Ref r = segment_node(seg, 0);
#pragma GCC unroll 4
        for (int i = 0; i < count; ++i, ++n, r += sizeof(Node)) {
            if (n->flags & NODE_MARK) {
                n->flags = 0;
                continue;
            }
            // An unmarked node's flags are already 0: only marking sets them.
            if (!checked && ((OWNER_TYPES >> n->type) & 1u)) release_owned(n);
            std::memcpy(n, &FREED_NODE_HEAD, sizeof FREED_NODE_HEAD);
            n->second = free_head;
            free_head = r;
            ++free_count;
        }
    }
    free_list = free_head;
    store.free_nodes = free_count;
}

// The collector's reports go out only when the output stream cannot
// allocate: writing to a character queue would need nodes in the middle of
// the collection that is making them.
static bool gc_reports_wanted() {
    if (s_gc_flag == NIL || symbol_value(s_gc_flag) == NIL) return false;
    return !is_cons(symbol_value(s_standard_output));
}

// The roots of add_gc_root.
static Ref* extra_roots[GC_EXTRA_ROOTS];
static int extra_root_count;

void add_gc_root(Ref* cell) {
    for (int i = 0; i < extra_root_count; ++i)
        if (extra_roots[i] == cell) return;
    if (extra_root_count == GC_EXTRA_ROOTS) {
        std::fputs("fatal: too many collector roots\n", stderr);
        std::abort();
    }
    extra_roots[extra_root_count++] = cell;
}

void collect_garbage() {
    char line[64];
    bool report = gc_reports_wanted();
    if (report) {
        std::snprintf(line, sizeof line, "[ gc: total %ld, ", static_cast<long>(store.total_nodes));
        hooks.put_text(line);
    }
    reversing = false;
    mark_node(s_obarray);
    mark_node(initial_obarray);
    mark_node(environment);
    for (int i = 0; i < extra_root_count; ++i) mark_node(*extra_roots[i]);
    for (Ref** p = evstack_top; p < evstack_end; ++p) mark_node(**p);
    if (nodes_poked) {
        mark_deferred_vectors<true>();
        sweep_nodes<true>();
        release_blocks_of_free_nodes();
    } else {
        mark_deferred_vectors<false>();
        sweep_nodes<false>();
    }
    ++store.collections;
    move_class_epoch();  // a freed class's address may come back as another's
    if (checks_enabled)
        if (const char* fault = find_heap_fault()) check_failed(fault, __FILE__, __LINE__);
    if (report) {
        std::snprintf(line, sizeof line, "%ld free ]\n", static_cast<long>(store.free_nodes));
        hooks.put_text(line);
    }
}

bool grow_in_proportion;

// Adds segments until the free nodes are at least as many as the live
// ones, or until no segment can be added (ALLOC 0, the arena full, or the
// host's memory limit): the store is then at most about twice its live
// data, and its size doubles at most once per collection.
static void grow_to_live_data() {
    int32_t live = store.total_nodes - store.free_nodes;
    while (store.free_nodes < live && add_node_segment()) {
    }
}

void collect_on_demand() {
    collect_garbage();
    if (store.free_nodes < store.nodes_per_segment) add_node_segment();
    if (grow_in_proportion) grow_to_live_data();
}

void print_memory_stats() {
    char line[64];
    std::snprintf(line, sizeof line, "Nodes:       %ld\n", static_cast<long>(store.total_nodes));
    hooks.put_text(line);
    std::snprintf(line, sizeof line, "Free nodes:  %ld\n", static_cast<long>(store.free_nodes));
    hooks.put_text(line);
    std::snprintf(line, sizeof line, "Segments:    %d\n", store.segments);
    hooks.put_text(line);
    std::snprintf(line, sizeof line, "Allocate:    %d\n", store.nodes_per_segment);
    hooks.put_text(line);
    std::snprintf(line, sizeof line, "Total:       %ld\n", static_cast<long>(store.total_bytes));
    hooks.put_text(line);
    std::snprintf(line, sizeof line, "Collections: %d\n", store.collections);
    hooks.put_text(line);
}
