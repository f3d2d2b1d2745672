// The node store: segments of nodes, the free list, the constructors of every
// kind of value, the blocks that nodes own (string texts, element blocks,
// streams), the memory counters reported by MEM, and the EvalStack through
// which routines keep their node references alive across a collection.
#pragma once

#include <type_traits>

#include "core/check.h"
#include "core/gc.h"
#include "core/node.h"

struct FileStream;

// ---- Owned blocks ---------------------------------------------------------
// A node's 32-bit field cannot hold a host pointer, so the blocks a node owns
// live in this table and the node holds the index. Index 0 is "none".
extern void** block_table;

// What the store knows of each block, whatever the node's fields say: the
// node it was made for, what it is and, for an element block, how many
// elements it really has; for a text, its length (the bytes before its NUL),
// set when the text is made, so that no reader of a string measures it
// again. A text never changes once made (no built-in writes an existing
// string, and POKE reaches nodes, never string space), so the length stays
// right for the text's life; the heap check verifies it.
enum BlockKind : uint8_t { BLOCK_TEXT, BLOCK_CONSTANT_TEXT, BLOCK_ELEMENTS, BLOCK_STREAM };
struct BlockRecord {
    Ref owner;
    union {
        uint16_t elements;     // an element block's
        uint16_t text_length;  // a text's, constant or not: at most MAX_STRING_SPACE - 1
    };
    uint8_t kind;
};
extern BlockRecord* block_records;   // by handle, beside block_table
extern uint32_t block_handles_used;  // one past the highest handle given out
// The owner recorded for a released handle: no node's address.
constexpr Ref NO_OWNER = 0xFFFFFFFF;

// The blocks as the nodes name them: sound while no POKE has written a node.
inline char* named_text(Ref s) {
    QUIRN_ASSERT_NODE(is_string(s));
    return static_cast<char*>(block_table[node_at(s)->first]);
}
inline Ref* named_elements(Ref v) {
    QUIRN_ASSERT_NODE(is_vector(v));
    return static_cast<Ref*>(block_table[node_at(v)->first]);
}
inline uint16_t named_size(Ref v) {
    QUIRN_ASSERT_NODE(is_vector(v));
    return static_cast<uint16_t>(node_at(v)->second);
}

// The handle in r's first field if the records say that r owns it and that
// it holds what is asked for (a constant text is a text too), else 0.
inline uint32_t owned_handle(Ref r, BlockKind kind) {
    uint32_t h = node_at(r)->first;
    if (h == 0 || h >= block_handles_used || block_records[h].owner != r) return 0;
    uint8_t held = block_records[h].kind;
    bool is_kind = kind == BLOCK_TEXT ? held <= BLOCK_CONSTANT_TEXT : held == kind;
    return is_kind ? h : 0;
}

// Once POKE has written nodes, a block is used only by the node its record
// names and only as what it is: a string that names no text of its own
// reads as the empty string, an array or object that names no element
// block of its own has no elements (and never more than its block has),
// and a FILE node that names no stream of its own is closed. The checks are
// in line and call nothing, so that the callers' fast case keeps its
// registers.
extern char no_text[1];

inline char* string_text(Ref s) {
    if (nodes_poked && !owned_handle(s, BLOCK_TEXT)) return no_text;
    return named_text(s);
}
// A string's text and its length, for the routines that want both.
struct TextSpan {
    char* text;
    uint16_t length;
};
inline TextSpan string_span(Ref s) {
    QUIRN_ASSERT_NODE(is_string(s));
    uint32_t h = node_at(s)->first;
    if (nodes_poked && !(h = owned_handle(s, BLOCK_TEXT))) return TextSpan{no_text, 0};
    return TextSpan{static_cast<char*>(block_table[h]), block_records[h].text_length};
}
inline uint16_t string_length(Ref s) { return string_span(s).length; }
inline bool string_is_static(Ref s) {
    QUIRN_ASSERT_NODE(is_string(s));
    return node_at(s)->second != 0;
}

// ARRAY and OBJECT: first = element block handle, second = element count.
// A vector's elements and their count, for the walks that want both.
struct ElementSpan {
    Ref* elements;  // null when size is 0
    uint16_t size;
};
inline ElementSpan vector_span(Ref v) {
    if (!nodes_poked) return ElementSpan{named_elements(v), named_size(v)};
    uint32_t h = owned_handle(v, BLOCK_ELEMENTS);
    if (!h) return ElementSpan{nullptr, 0};
    uint16_t size = named_size(v) < block_records[h].elements ? named_size(v) : block_records[h].elements;
    return ElementSpan{static_cast<Ref*>(block_table[h]), size};
}
inline uint16_t vector_size(Ref v) { return nodes_poked ? vector_span(v).size : named_size(v); }
inline Ref* vector_elements(Ref v) { return nodes_poked ? vector_span(v).elements : named_elements(v); }
inline Ref vector_ref(Ref v, unsigned i) {
    QUIRN_ASSERT(i < vector_size(v));
    return vector_elements(v)[i];
}
// The elements of the smallest object that a class-chain lookup reads as a
// class: its class and the seven class slots (eval/objects.h).
constexpr uint16_t CLASS_OBJECT_ELEMENTS = 8;
// A store into an element of v moves the class epoch (core/node.h) when v
// is an object large enough to be read as a class.
inline void note_element_store(Ref v) {
    if (node_at(v)->type == OBJECT && named_size(v) >= CLASS_OBJECT_ELEMENTS) move_class_epoch();
}
inline void vector_set(Ref v, unsigned i, Ref x) {
    QUIRN_ASSERT(i < vector_size(v));
    note_element_store(v);
    vector_elements(v)[i] = x;
}

inline FileStream* file_stream(Ref f) {
    QUIRN_ASSERT_NODE(is_file(f));
    if (nodes_poked && !owned_handle(f, BLOCK_STREAM)) return nullptr;
    return static_cast<FileStream*>(block_table[node_at(f)->first]);
}
inline int16_t file_saved_char(Ref f) {
    QUIRN_ASSERT_NODE(is_file(f));
    return static_cast<int16_t>(node_at(f)->second);
}
inline void set_file_saved_char(Ref f, int16_t c) {
    QUIRN_ASSERT_NODE(is_file(f));
    if (nodes_poked) return checked_node_write(f, SECOND_FIELD, static_cast<uint16_t>(c));
    node_at(f)->second = static_cast<uint16_t>(c);
}

// Gives a FILE node made with a null stream its open stream.
void attach_file_stream(Ref f, FileStream* fs);
// One past the highest block handle ever given out (the heap check).
uint32_t block_handle_limit();
// Gives back the block of a handle, as its record says what it is, with
// the handle (the collector's sweep). A dropped stream is closed.
void release_owned_block(uint32_t handle);
// Gives back every block whose record names a FREE node as its owner: once
// POKE has written nodes, the sweep frees no block itself (a node's fields
// may name another's block, or its type may have changed), and this pass
// after it frees what the nodes it freed owned.
void release_blocks_of_free_nodes();
// Closes a FILE node's stream (if open) and leaves the node closed. Answers
// 0, or the errno of a write to it that failed (see close_file_stream).
int close_file_node(Ref f);

// ---- Store-wide state -----------------------------------------------------
struct StoreStats {
    int16_t nodes_per_segment;  // "Allocate": node count of the next segment
    int32_t total_nodes;
    int32_t free_nodes;
    int16_t segments;
    int32_t collections;  // 32 bits: a long run passes 32,767 collections
    int32_t total_bytes;  // segments, strings, element blocks, both stacks
};
extern StoreStats store;
extern Ref free_list;

// Largest node count whose segment (count * 10 + 6 bytes) fits in 16 bits.
constexpr int MAX_SEGMENT_NODES = (0xFFFF - 6) / 10;
// Largest element count whose block (4 bytes each) fits in 16 bits.
constexpr int MAX_VECTOR_ELEMENTS = 0xFFFF / 4;
// Largest string-space request (text plus its NUL) that fits in 16 bits.
constexpr int MAX_STRING_SPACE = 0xFFFF;

// Segments: a 6-byte header (16-bit count, far pointer to the next older
// segment) at the start of the segment's 64 KB slot, then the nodes.
constexpr unsigned SEGMENT_HEADER = 6;
extern Ref segment_list;  // address of the newest segment's header, or 0
inline int16_t segment_count(Ref seg) {
    int16_t c;
    std::memcpy(&c, arena_address(seg), sizeof c);
    return c;
}
inline Ref segment_link(Ref seg) {
    Ref l;
    std::memcpy(&l, arena_address(seg) + 2, sizeof l);
    return l;
}
inline Ref segment_node(Ref seg, int i) { return seg + SEGMENT_HEADER + 10u * static_cast<unsigned>(i); }

// Start-up cannot go on without memory the host refused: "insufficient
// memory" on standard output, and the run ends.
[[noreturn]] void fail_start_for_memory();
// Zero-filled host memory for count items of size bytes that start-up
// needs (the stacks), or fail_start_for_memory.
void* obtain_startup_memory(size_t count, size_t size);

void init_node_store();
bool add_node_segment();
// Whether r is the address of a node in a node segment (NIL is not).
bool is_node_address(Ref r);
// Whether the memory behind every Ref can be read, so that POKE may write
// nodes (core/node.h): false where a memory limit left the arena in pieces.
bool arena_covers_every_ref();
// Empties the free list (its nodes stay FREE), so that the next allocation
// collects and the sweep lists every FREE node afresh: a FREE node was
// written (by POKE, or through a reference POKE made), and the list may not
// hold together any more.
void forget_free_list();
// The number of bytes a node segment uses in the slot of segment number
// `segment`, or 0 when no segment was added there (for the memory map).
uint32_t segment_bytes(uint16_t segment);

// ---- Constructors ---------------------------------------------------------
// Allocation is the evaluator's commonest step, so taking a node from the
// free list is inline; only the call that has to collect first goes out of
// line (and may fail with "insufficient node space").
Ref alloc_node_collecting(uint8_t type);
Ref make_cons_collecting(Ref a, Ref d);

// Pops the head of a free list known not to be empty, typed and with its
// second field NIL; the constructor fills in the rest.
inline Ref take_free_node(uint8_t type) {
    Ref r = free_list;
    QUIRN_ASSERT(r != NIL && node_type(r) == FREE && node_at(r)->flags == 0);
    Node* n = node_at(r);
    free_list = n->second;
    --store.free_nodes;
    n->type = type;
    n->second = NIL;
    return r;
}

// Gives a node just taken for a CONS its car and cdr.
inline Ref fill_cons(Ref r, Ref a, Ref d) {
    Node* n = node_at(r);
    n->first = a;
    n->second = d;
    return r;
}

inline Ref alloc_node(uint8_t type) {
    if (gc_stress || free_list == NIL) return alloc_node_collecting(type);
    return take_free_node(type);
}

inline Ref make_cons(Ref a, Ref d) {
    if (gc_stress || free_list == NIL) return make_cons_collecting(a, d);
    return fill_cons(take_free_node(CONS), a, d);
}

inline Ref make_fixnum(int32_t v) {
    Ref r = alloc_node(FIXNUM);
    node_at(r)->first = static_cast<uint32_t>(v);
    return r;
}

Ref make_flonum(double v);
Ref make_string(const char* text);
Ref make_string_n(const char* text, int len);  // at most len bytes; ends at a NUL
Ref make_static_string(const char* text);
// A string of len characters to be written by the caller before anything
// else allocates: len characters, none of them NUL, then the NUL after
// them, as the length kept for the text is len from the start.
Ref make_string_buffer(int len);
Ref make_symbol_node(const char* name, bool constant);
Ref make_builtin(uint32_t entry_index, uint8_t type);
Ref make_stream(FileStream* stream);
Ref make_array(int n);
Ref make_object(Ref cls, int n);

// Appends a fresh cell holding value to the list at *head whose last cell
// is tail (NIL: the list is empty) and answers the new last cell. The owner
// protects *head; the tail is always one of its cells.
inline Ref append_cell(Ref* head, Ref tail, Ref value) {
    Ref cell = make_cons(value, NIL);
    if (tail == NIL)
        *head = cell;
    else
        set_fresh_cdr(tail, cell);
    return cell;
}

// A list built front to back by appending fresh cells at its tail. The
// owner protects `head` (RootFrame::protect_list) and hands the list to
// nothing else until it is built.
struct ListBuilder {
    Ref head;
    Ref tail;

    void add(Ref value) { tail = append_cell(&head, tail, value); }
};

// ---- EvalStack ------------------------------------------------------------
// Each entry the address of a Ref variable; grows downward. 2000 entries
// unless the command line asks for more (--stack=N, for deep recursion).
// Below them lies a reserve that only the report of an overflow may use, so
// that printing "evaulation stack overflow" never overflows again.
constexpr int32_t EVSTACK_ENTRIES = 2000;  // the default, and the least a run gets
// The most a run may ask for: 4,000,000 entries, 16,000,000 bytes in MEM's
// total (and 4,000,000 for the TraceStack of a quarter as many), 32 MB of
// host memory, and a host stack reserved at 8 KB an entry, 32 GB, of which
// a program touches only as much as it recurses.
constexpr int32_t EVSTACK_MAX_ENTRIES = 4000000;
constexpr int EVSTACK_RESERVE = 64;
extern int32_t evstack_entries;
// The EvalStack's size as MEM accounts it: a far-pointer array.
inline int32_t evstack_bytes() { return evstack_entries * 4; }
extern Ref** evstack_base;   // lowest entry, reserve included
extern Ref** evstack_limit;  // lowest entry a check allows now
extern Ref** evstack_end;
extern Ref** evstack_top;

// Gives the EvalStack `entries` entries (EVSTACK_ENTRIES to
// EVSTACK_MAX_ENTRIES), at start-up before anything is pushed on it. When
// the host has not the memory: "insufficient memory" and the run ends.
void size_eval_stack(int32_t entries);
[[noreturn]] void evstack_overflow();
// The reserve is closed again once an exit has unwound the overflow.
inline void evstack_close_reserve() { evstack_limit = evstack_base + EVSTACK_RESERVE; }

inline void evstack_check(int n) {
    if (evstack_top - n < evstack_limit) evstack_overflow();
}
inline void evstack_push(Ref* p) { *--evstack_top = p; }
// A restore only pops: a top below the current one would make stale entries
// roots again.
inline void evstack_restore(Ref** top) {
    QUIRN_ASSERT(top >= evstack_top && top <= evstack_end);
    evstack_top = top;
}

// ---- Root frames ----------------------------------------------------------
// A routine keeps its local Refs alive across a collection through a frame:
// it opens one, pushes the addresses of its locals through it and closes it
// on each normal return. An exit closes no frame: the jump restores the top
// from its Context. In the checked builds the frame counts its pushes and
// its close stops the program unless the top is exactly its opening top
// less that count, which catches a push made outside any frame and a callee
// that left one behind. In Release the frame is its opening top alone, so
// opening and closing it cost what saving and restoring the top cost.
// Trivially destructible, as a longjmp may cross its owner.
struct RootFrame {
    Ref** opening_top;
#ifdef QUIRN_CHECKS
    int pushed;  // entries pushed through this frame
#endif

    // Checks room for the locals, sets them to NIL and pushes their
    // addresses.
    template <class... R>
    void protect(R&... locals) {
        static_assert((std::is_same_v<R, Ref> && ...));
        evstack_check(sizeof...(locals));
        ((locals = NIL), ...);
        (evstack_push(&locals), ...);
        count(sizeof...(locals));
    }
    // Pushes the addresses of locals that already hold values to keep.
    template <class... R>
    void keep(R&... locals) {
        static_assert((std::is_same_v<R, Ref> && ...));
        evstack_check(sizeof...(locals));
        (evstack_push(&locals), ...);
        count(sizeof...(locals));
    }
    // Starts an empty list builder with its head protected.
    void protect_list(ListBuilder& b) {
        protect(b.head);
        b.tail = NIL;
    }
    void close() {
#ifdef QUIRN_CHECKS
        QUIRN_ASSERT(evstack_top == opening_top - pushed);
#endif
        evstack_restore(opening_top);
    }

#ifdef QUIRN_CHECKS
    void count(int n) { pushed += n; }
#else
    void count(int) {}
#endif
};

inline RootFrame open_root_frame() {
    RootFrame frame;
    frame.opening_top = evstack_top;
#ifdef QUIRN_CHECKS
    frame.pushed = 0;
#endif
    return frame;
}
