// Measures what the node store's forced work costs on this machine at best:
// nanoseconds per node allocated, per live node marked and per node swept
// and freed, each by a tight loop over quirn's own node layout (10-byte
// nodes in 2000-node segments, each segment in its 64 KB slot of one
// arena). bench/bench.py multiplies these rates by the work each program
// forces (counted from its collector lines) to get the "floor" column.
// It also measures the evaluator's own forced steps, for the "evaluation
// floor": per evaluation the keyboard poll's countdown (the test of the
// evaluation hook waits behind it, taken only while a hook may be set), per
// form the trace record and the two protected slots, per closure
// application two more slots and the switch of Environment.
// Each step ends with a compiler barrier, as the calls between these steps
// in the evaluator make every global be loaded and stored again.
// Prints one "name value" line per rate.
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/node.h"
#include "core/poll.h"

// The evaluator's countdown, counted down by its own poll_due.
int16_t poll_countdown = POLL_INTERVAL;

namespace {

constexpr int NODES_PER_SEGMENT = 2000;  // quirn's default segment size
constexpr int SEGMENTS = 64;             // 128,000 nodes: a mid-sized heap
constexpr int SEGMENT_HEADER = 6;
constexpr int NODES = NODES_PER_SEGMENT * SEGMENTS;
constexpr int REPEATS = 25;  // the fastest of these many passes is taken

Ref node_ref(int i) {
    int seg = 1 + i / NODES_PER_SEGMENT;
    return static_cast<Ref>(seg) << 16 | static_cast<Ref>(SEGMENT_HEADER + 10 * (i % NODES_PER_SEGMENT));
}

Ref free_list;

// Chains every node into the free list, in the order quirn's sweep leaves
// it (the last node of the last segment first).
void free_all() {
    free_list = NIL;
    for (int i = 0; i < NODES; ++i) {
        Node* n = node_at(node_ref(i));
        n->type = FREE;
        n->flags = 0;
        n->first = 0;
        n->second = free_list;
        free_list = node_ref(i);
    }
}

inline Ref take(uint8_t type, Ref first, Ref second) {
    Ref r = free_list;
    Node* n = node_at(r);
    free_list = n->second;
    n->type = type;
    n->first = first;
    n->second = second;
    return r;
}

double seconds_of(void (*pass)(), void (*prepare)()) {
    double best = 1e9;
    for (int i = 0; i < REPEATS; ++i) {
        prepare();
        auto start = std::chrono::steady_clock::now();
        pass();
        std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
        best = std::min(best, d.count());
    }
    return best;
}

// Allocation: the whole heap as lists of fixnums, a cons and a number each.
Ref sink;
void allocate_all() {
    Ref list = NIL;
    for (int i = 0; i < NODES / 2; ++i) list = take(CONS, take(FIXNUM, static_cast<Ref>(i), NIL), list);
    sink = list;
}

// Live structure for marking: a balanced tree of conses over fixnum leaves
// holding half the heap, and lists of fixnums holding a quarter.
Ref live_root;
Ref build_tree(int leaves) {
    if (leaves == 1) return take(FIXNUM, 1, NIL);
    Ref left = build_tree(leaves / 2);
    return take(CONS, left, build_tree(leaves - leaves / 2));
}
int live_nodes;
void build_live() {
    free_all();
    Ref tree = build_tree(NODES / 4);
    Ref list = NIL;
    for (int i = 0; i < NODES / 8; ++i) list = take(CONS, take(FIXNUM, static_cast<Ref>(i), NIL), list);
    live_root = take(CONS, tree, list);
    live_nodes = NODES / 2 - 1 + NODES / 4 + 1;
}

std::vector<Ref> mark_stack;
void clear_marks() {
    for (int i = 0; i < NODES; ++i) node_at(node_ref(i))->flags = 0;
}
// Marks r unless it is marked already, and tells whether it is a CONS
// whose fields are still to be marked. As in quirn, NIL reads as marked,
// and the mark is stored whole: an unmarked node's flags are 0.
inline bool claim(Ref r) {
    Node* n = node_at(r);
    if (n->flags & NODE_MARK) return false;
    n->flags = NODE_MARK;
    return n->type == CONS;
}
// As quirn's marker does it: children are marked before anything is pushed,
// the first field is followed when it needs scanning, else the second, and
// the second waits on the stack only when both need scanning. The stack has
// room for every node, so no push is tested. quirn also prefetches what a
// waiting node names, which pays on its scattered heap; on this one, laid
// out in order, it costs more than it saves, so the floor does without.
void mark_live() {
    Ref* stack = mark_stack.data();
    size_t depth = 0;
    Ref r = live_root;
    if (!claim(r)) return;
    for (;;) {
        Node* n = node_at(r);
        Ref first = n->first;
        Ref second = n->second;
        bool scan_first = claim(first);
        bool scan_second = claim(second);
        if (scan_first) {
            if (scan_second) stack[depth++] = second;
            r = first;
            continue;
        }
        if (scan_second) {
            r = second;
            continue;
        }
        if (depth == 0) return;
        r = stack[--depth];
    }
}

constexpr uint64_t FREED_NODE_HEAD = 0;  // FREE, no flags, first field 0

// Sweeping: every node visited; marked ones have their mark cleared,
// unmarked ones go on the free list.
int freed;
void sweep() {
    Ref head = NIL;
    int count = 0;
    for (int s = 0; s < SEGMENTS; ++s) {
        Ref r = node_ref(s * NODES_PER_SEGMENT);
        Node* n = node_at(r);
        for (int i = 0; i < NODES_PER_SEGMENT; ++i, ++n, r += sizeof(Node)) {
            if (n->flags & NODE_MARK) {
                n->flags = 0;
                continue;
            }
            // Type, flags and first field zeroed in one store, as quirn
            // does, with the link after it.
            std::memcpy(n, &FREED_NODE_HEAD, sizeof FREED_NODE_HEAD);
            n->second = head;
            head = r;
            ++count;
        }
    }
    free_list = head;
    freed = count;
}
void mark_every_node() {
    for (int i = 0; i < NODES; ++i) node_at(node_ref(i))->flags = NODE_MARK;
}

// The evaluator's globals that these steps touch, as the evaluator keeps
// them: the countdown (above) and a 16-bit trace depth, a 500-entry trace,
// a downward EvalStack of Ref addresses and the Environment.
constexpr int TRACE_ENTRIES = 500;
constexpr int EVSTACK_ENTRIES = 2000;
constexpr int STEPS = 1000000;  // evaluations, forms or applications per pass
int polls;
int16_t trace_depth = -1;
Ref trace_stack[TRACE_ENTRIES];
Ref* evstack[EVSTACK_ENTRIES];
Ref** evstack_top = evstack + EVSTACK_ENTRIES;
Ref** evstack_limit = evstack + 64;
Ref environment;

inline void barrier() { asm volatile("" ::: "memory"); }

inline void protect_two(Ref* a, Ref* b) {
    if (evstack_top - 2 < evstack_limit) std::abort();
    *--evstack_top = a;
    *--evstack_top = b;
}

void evaluation_steps() {
    for (int i = 0; i < STEPS; ++i) {
        if (poll_due()) {
            poll_countdown = POLL_INTERVAL;
            ++polls;
        }
        barrier();
    }
}

void form_steps() {
    for (int i = 0; i < STEPS; ++i) {
        int16_t depth = ++trace_depth;
        if (depth < TRACE_ENTRIES) trace_stack[depth] = static_cast<Ref>(i);
        Ref** saved = evstack_top;
        Ref fun = NIL, args = NIL;
        protect_two(&fun, &args);
        barrier();
        evstack_top = saved;
        --trace_depth;
        barrier();
    }
}

void application_steps() {
    for (int i = 0; i < STEPS; ++i) {
        Ref** saved = evstack_top;
        Ref new_env = static_cast<Ref>(i), old_env = environment;
        protect_two(&new_env, &old_env);
        environment = new_env;
        barrier();
        environment = old_env;
        evstack_top = saved;
        barrier();
    }
}

void nothing() {}

}  // namespace

int main() {
    // One arena of 64 KB slots at quirn's arena address, slot 0 (NIL's)
    // zeros but for its mark, as in quirn.
    void* arena = reinterpret_cast<void*>(ARENA_BASE);
    size_t arena_bytes = static_cast<size_t>(SEGMENTS + 1) << 16;
    if (mmap(arena, arena_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE,
             -1, 0) != arena)
        return 1;
    node_at(NIL)->flags = NODE_MARK;
    mark_stack.resize(NODES);

    double alloc = seconds_of(allocate_all, free_all) / NODES;
    build_live();
    double mark = seconds_of(mark_live, clear_marks) / live_nodes;
    double kept = seconds_of(sweep, mark_every_node) / NODES;
    double all_freed = seconds_of(sweep, clear_marks) / NODES;
    if (freed != NODES) return 1;
    double evaluation = seconds_of(evaluation_steps, nothing) / STEPS;
    double form = seconds_of(form_steps, nothing) / STEPS;
    double application = seconds_of(application_steps, nothing) / STEPS;
    std::printf("alloc_ns %.3f\n", alloc * 1e9);
    std::printf("mark_ns %.3f\n", mark * 1e9);
    std::printf("sweep_ns %.3f\n", kept * 1e9);
    std::printf("free_ns %.3f\n", std::max(0.0, all_freed - kept) * 1e9);
    std::printf("evaluation_ns %.3f\n", evaluation * 1e9);
    std::printf("form_ns %.3f\n", form * 1e9);
    std::printf("application_ns %.3f\n", application * 1e9);
    return 0;
}
