// The collector. Marking reverses pointers through CONS and SYMBOL nodes, so
// lists of any length and depth are marked in constant extra space; ARRAY
// and OBJECT nodes are queued on a pending stack and their elements marked
// from there, so deep nesting of vectors needs no host recursion either.
#include "core/gc.h"

#include <cstdio>
#include <cstdlib>

#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "core/upcalls.h"

// Vectors marked but whose elements are still to be marked. Host memory,
// grown as needed and kept between collections.
static Ref* pending_vectors;
static size_t pending_count, pending_capacity;

static void push_pending_vector(Ref v) {
    if (pending_count == pending_capacity) {
        size_t cap = pending_capacity ? pending_capacity * 2 : 256;
        Ref* p = static_cast<Ref*>(std::realloc(pending_vectors, cap * sizeof *p));
        if (!p) {
            // Out of host memory while collecting: nothing sound can go on.
            std::fputs("fatal: no memory for the collector\n", stderr);
            std::abort();
        }
        pending_vectors = p;
        pending_capacity = cap;
    }
    pending_vectors[pending_count++] = v;
}

static inline bool reversible(uint8_t type) { return type == CONS || type == SYMBOL; }

// Tells whether marking must descend into child: an unmarked CONS or SYMBOL.
// Any other unmarked node is a leaf and is marked on the spot (a vector is
// queued for its elements), which spares the leaves that fill most
// structures (numbers, strings, built-ins) a reversal step down and up.
// NIL reads as an unmarked FREE node and is never written.
static inline bool needs_descent(Ref child) {
    Node* c = node_at(child);
    if (c->flags & NODE_MARK) return false;
    if (reversible(c->type)) return true;
    if (child != NIL) {
        c->flags |= NODE_MARK;
        if ((c->type == ARRAY || c->type == OBJECT) && vector_size(child) > 0) push_pending_vector(child);
    }
    return false;
}

// Marks everything reachable from root through CONS and SYMBOL fields by
// pointer reversal. Going down a field, the field is made to point at the
// parent (NODE_LEFT tells which field holds the chain); coming back up, it
// is given its child again.
static void reverse_mark(Ref root) {
    if (!needs_descent(root)) return;
    Ref current = root;  // an unmarked CONS or SYMBOL
    Ref parent = NIL;    // chain of reversed parents
    for (;;) {
        Node* n = node_at(current);
        n->flags |= NODE_MARK;
        if (needs_descent(n->first)) {
            n->flags |= NODE_LEFT;
            Ref child = n->first;
            n->first = parent;
            parent = current;
            current = child;
            continue;
        }
        if (needs_descent(n->second)) {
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
                if (needs_descent(p->second)) {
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

void mark_node(Ref r) {
    reverse_mark(r);
    while (pending_count > 0) {
        Ref v = pending_vectors[--pending_count];
        Ref* elements = vector_elements(v);
        int size = vector_size(v);
        for (int i = 0; i < size; ++i) reverse_mark(elements[i]);
    }
}

// Frees what an unreachable node owns.
static void release_owned(Ref r, Node* n) {
    uint32_t h = n->first;
    if (!h) return;
    switch (n->type) {
        case STRING:
            if (n->second == 0) {
                store.total_bytes -= static_cast<int32_t>(std::strlen(static_cast<char*>(block_table[h]))) + 1;
                free_owned_block(h);
            } else {
                release_block_handle(h);  // constant text: only the handle goes
            }
            break;
        case FILE_NODE:
            // Nothing holds the file any more, so no program can be told.
            if (int error = close_file_node(r)) report_lost_output("dropped file", error);
            break;
        case ARRAY:
        case OBJECT:
            store.total_bytes -= static_cast<int32_t>(n->second) * 4;
            free_owned_block(h);
            break;
        default:
            break;
    }
}

// Types whose nodes own a block (a text, an element block, a stream).
constexpr unsigned OWNER_TYPES = 1u << STRING | 1u << FILE_NODE | 1u << ARRAY | 1u << OBJECT;

static void sweep_nodes() {
    Ref free_head = NIL;
    int32_t free_count = 0;
    for (Ref seg = segment_list; seg != NIL; seg = segment_link(seg)) {
        int count = segment_count(seg);
        Node* n = node_at(segment_node(seg, 0));
        Ref r = segment_node(seg, 0);
        _Pragma("GCC unroll 4")
        for (int i = 0; i < count; ++i, ++n, r += sizeof(Node)) {
            if (n->flags & NODE_MARK) {
                n->flags = 0;
                continue;
            }
            // An unmarked node's flags are already 0: only marking sets them.
            if ((OWNER_TYPES >> n->type) & 1u) release_owned(r, n);
            n->type = FREE;
            n->first = 0;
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

void collect_garbage() {
    char line[64];
    bool report = gc_reports_wanted();
    if (report) {
        std::snprintf(line, sizeof line, "[ gc: total %ld, ", static_cast<long>(store.total_nodes));
        put_text(line);
    }
    mark_node(s_obarray);
    mark_node(initial_obarray);
    mark_node(environment);
    mark_node(console_input_node);
    mark_node(console_output_node);
    for (Ref** p = evstack_top; p < evstack_end; ++p) mark_node(**p);
    sweep_nodes();
    ++store.collections;
    if (report) {
        std::snprintf(line, sizeof line, "%ld free ]\n", static_cast<long>(store.free_nodes));
        put_text(line);
    }
}

void collect_on_demand() {
    collect_garbage();
    if (store.free_nodes < store.nodes_per_segment) add_node_segment();
}

void print_memory_stats() {
    char line[64];
    std::snprintf(line, sizeof line, "Nodes:       %ld\n", static_cast<long>(store.total_nodes));
    put_text(line);
    std::snprintf(line, sizeof line, "Free nodes:  %ld\n", static_cast<long>(store.free_nodes));
    put_text(line);
    std::snprintf(line, sizeof line, "Segments:    %d\n", store.segments);
    put_text(line);
    std::snprintf(line, sizeof line, "Allocate:    %d\n", store.nodes_per_segment);
    put_text(line);
    std::snprintf(line, sizeof line, "Total:       %ld\n", static_cast<long>(store.total_bytes));
    put_text(line);
    std::snprintf(line, sizeof line, "Collections: %d\n", store.collections);
    put_text(line);
}
