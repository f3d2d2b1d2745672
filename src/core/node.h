// The value representation: 10-byte nodes addressed by 32-bit segment:offset
// references into one reserved arena, and the inline accessors every module
// uses to reach them.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/check.h"
#include "core/poll.h"

// A reference is a machine address: segment in the high 16 bits, offset in
// the low 16. NIL is the null reference and is not a node.
using Ref = uint32_t;
constexpr Ref NIL = 0;

enum NodeType : uint8_t {
    FREE = 0,
    SUBR = 1,
    FSUBR = 2,
    CONS = 3,
    SYMBOL = 4,
    FIXNUM = 5,
    STRING = 6,
    OBJECT = 7,
    FILE_NODE = 8,
    FLONUM = 9,
    ARRAY = 10,
};

// Flag bits, used only by the collector and zero at all other times.
constexpr uint8_t NODE_MARK = 1;
constexpr uint8_t NODE_LEFT = 2;

#pragma pack(push, 1)
struct Node {
    uint8_t type;
    uint8_t flags;
    uint32_t first;   // car, symbol cell, fixnum value, owned-block handle...
    uint32_t second;  // cdr, symbol value, free-list link, size...
};
#pragma pack(pop)
static_assert(sizeof(Node) == 10, "a node is exactly ten bytes");

// ---- Node addressing ------------------------------------------------------
// How a Ref becomes memory, chosen when the program is built; nothing else
// knows which. The arena's slot 0 is zero-filled but for the collector's
// mark on NIL (core/store.cpp), and read-only where the host can protect
// it, so reading the "node" at NIL gives type FREE and two NIL fields: car
// and cdr of NIL are NIL without a branch, and a stray write through NIL
// faults at once instead of corrupting anything.
//
// Natively the arena is the whole 32-bit range, reserved at once at a fixed
// address, and a Ref is its own offset in it. The base being a constant is
// worth having: the compiler keeps it in a register or as an immediate
// instead of reloading a global base after every store to a node (it cannot
// know that a node store leaves the global alone); masking a Ref into a
// smaller arena instead costs 5 to 18% more instructions. The address lies
// in the part of the 47-bit user address space that neither the kernel's
// own placement (near the top and near the program) nor the address
// sanitizer's shadow and allocator regions use. Where the host refuses so
// much address space (a memory limit), the store maps slot 0 and each node
// segment's slot on its own, at the same places (core/store.cpp).
//
// A WebAssembly module's whole memory is 32-bit, so the web build has a
// window of 64 KB slots and drops the top bits of the segment number
// (segment 1xxxh is slot xxxh); its segments start one slot up, at 1001h,
// so that slot 0 stays NIL's. The window is the bottom of the
// module's memory, below everything the module's link places (web/web.cmake):
// a node's address is its Ref masked into the window, with no base to add,
// and a field's place in the node is the immediate offset of its load or
// store. The window is the module's fresh memory, zeros without being
// cleared at start. NIL's slot is at address 0, read as any other: the web
// build is compiled to keep loads through a null pointer.
//
// Where the whole range is reserved, or the window masks every Ref into
// itself, the memory behind any 32-bit Ref can be read (a guard slot past
// the end takes a node that begins in the last bytes), so a node that POKE
// has filled with nonsense never makes a read fault. An arena in pieces
// cannot promise that, and there POKE writes no node (core/memory_map.h).
#ifdef QUIRN_ARENA_WINDOW
constexpr uint32_t ARENA_SLOTS = 1024;
constexpr uint64_t ARENA_BYTES = uint64_t{ARENA_SLOTS} << 16;
constexpr Ref ARENA_WINDOW_MASK = static_cast<Ref>(ARENA_BYTES - 1);
constexpr uint16_t ARENA_FIRST_SEGMENT = 0x1001;
constexpr uint16_t ARENA_LAST_SEGMENT = 0x1000 + ARENA_SLOTS - 1;
// The window's slots and the guard slot after them (a node that begins in
// the last bytes).
constexpr uint64_t ARENA_WINDOW_BYTES = ARENA_BYTES + (uint64_t{1} << 16);
inline uint8_t* arena_address(Ref r) { return reinterpret_cast<uint8_t*>(uintptr_t{r & ARENA_WINDOW_MASK}); }
#else
constexpr uint64_t ARENA_BYTES = uint64_t{1} << 32;
constexpr uintptr_t ARENA_BASE = uintptr_t{0x3000} << 32;
constexpr uint16_t ARENA_FIRST_SEGMENT = 0x1000;  // the memory map's first node segment
constexpr uint16_t ARENA_LAST_SEGMENT = 0x9FFF;   // and its last
inline uint8_t* arena_address(Ref r) { return reinterpret_cast<uint8_t*>(ARENA_BASE + r); }
#endif

inline Node* node_at(Ref r) { return reinterpret_cast<Node*>(arena_address(r)); }

inline uint8_t node_type(Ref r) { return node_at(r)->type; }
inline bool is_type(Ref r, uint8_t t) { return r != NIL && node_type(r) == t; }
inline bool is_cons(Ref r) { return node_type(r) == CONS; }  // NIL reads as FREE
inline bool is_symbol(Ref r) { return node_type(r) == SYMBOL; }
inline bool is_fixnum(Ref r) { return node_type(r) == FIXNUM; }
inline bool is_flonum(Ref r) { return node_type(r) == FLONUM; }
inline bool is_string(Ref r) { return node_type(r) == STRING; }
inline bool is_object(Ref r) { return node_type(r) == OBJECT; }
inline bool is_array(Ref r) { return node_type(r) == ARRAY; }
inline bool is_file(Ref r) { return node_type(r) == FILE_NODE; }
inline bool is_list(Ref r) { return r == NIL || node_type(r) == CONS; }

// The first field of any node, NIL's included: for the searches that
// compare it before they look at the node's type, since most of the nodes
// they pass differ there already.
inline Ref first_field(Ref r) { return node_at(r)->first; }

// ---- Nodes that POKE has written --------------------------------------------
// Set once a POKE has written a byte of a node (core/memory_map.cpp). From
// then on a node may hold anything, and a reference read from one may point
// anywhere, even into the middle of a node or where no segment is: every
// write through a reference checks first that it names a node of a node
// segment, the debug checks of the nodes' types stand down, and the owned
// blocks, the collector and the heap check change their ways too
// (core/store.h, core/gc.cpp, core/check.h). Until then the store's
// invariants hold, and all of this costs one test of the flag.
extern bool nodes_poked;
// A debug check of what a node holds, which POKE may change on purpose.
#define QUIRN_ASSERT_NODE(condition) QUIRN_ASSERT(nodes_poked || (condition))
enum NodeField : uint8_t { FIRST_FIELD, SECOND_FIELD };
// Stores v in a field of r, or fails with "bad node type" unless r is a
// node of a node segment. The node may be of any type, since POKE may have
// changed it; a FREE one is taken off the free list with all the others
// (see forget_free_list). Called last by the accessors below, so that their
// fast case saves no register for it.
void checked_node_write(Ref r, NodeField field, uint32_t v);

// ---- The class epoch ------------------------------------------------------
// Class-chain lookups are remembered (eval/class_cache.h) until this count
// moves; it moves at every store that could change what such a lookup finds
// (the list of them, and why each is enough, is in eval/class_cache.cpp).
// The setters below move it only for a write a lookup could see: a lookup
// compares the car of a cell of a class's lists with a symbol, or the car
// of a message entry (a CONS) with a selector, and follows a cdr while it
// is a CONS.
extern uint64_t class_epoch;
inline void move_class_epoch() { ++class_epoch; }
// Whether x, as the car of a cell, could be what a lookup compares: a name,
// or a message entry.
inline bool may_match_in_lookup(Ref x) {
    return node_at(x)->type == SYMBOL ||
           (node_at(x)->type == CONS && node_at(node_at(x)->first)->type == SYMBOL);
}

// The accessors below check, in the builds with the debug checks, that the
// node is of the type they read. NIL's "node" reads as NIL in both fields,
// which car and cdr rely on in every list walk, and symbol_value when a
// failure at start-up reads a system variable that is not made yet
// (*BREAKENABLE*, *STANDARD-OUTPUT*): that reads as NIL too.

// CONS
inline Ref car(Ref r) {
    QUIRN_ASSERT_NODE(is_list(r));
    return node_at(r)->first;
}
inline Ref cdr(Ref r) {
    QUIRN_ASSERT_NODE(is_list(r));
    return node_at(r)->second;
}
inline void set_car(Ref r, Ref v) {
    QUIRN_ASSERT_NODE(is_cons(r));
    if (nodes_poked) return checked_node_write(r, FIRST_FIELD, v);
    Node* n = node_at(r);
    if (may_match_in_lookup(n->first) || may_match_in_lookup(v)) move_class_epoch();
    n->first = v;
}
inline void set_cdr(Ref r, Ref v) {
    QUIRN_ASSERT_NODE(is_cons(r));
    if (nodes_poked) return checked_node_write(r, SECOND_FIELD, v);
    Node* n = node_at(r);
    if (node_at(n->second)->type == CONS || node_at(v)->type == CONS) move_class_epoch();
    n->second = v;
}
// The car or cdr of a cell that the caller has just made and that no Lisp
// code has seen since, so that no class's list can pass through it.
inline void set_fresh_car(Ref r, Ref v) {
    QUIRN_ASSERT_NODE(is_cons(r));
    if (nodes_poked) return checked_node_write(r, FIRST_FIELD, v);
    node_at(r)->first = v;
}
inline void set_fresh_cdr(Ref r, Ref v) {
    QUIRN_ASSERT_NODE(is_cons(r));
    if (nodes_poked) return checked_node_write(r, SECOND_FIELD, v);
    node_at(r)->second = v;
}
// Set for good once a program has pointed the cdr of a cell at a CONS
// (RPLACD, NCONC, SETF of a CDR) or POKE has written a node (core/
// memory_map.cpp): only then can a list the variable lookup walks without
// counting (the Environment's frames, a frame's bindings) have been made
// circular, since every list the interpreter builds itself ends and its
// own writes store fresh cells or values the lookup does not follow.
extern bool lists_relinked;
// set_cdr for the built-ins that relink a program's lists.
inline void relink_cdr(Ref r, Ref v) {
    if (node_at(v)->type == CONS) lists_relinked = true;
    set_cdr(r, v);
}

// SYMBOL: the symbol cell is (print-name STRING . property list).
inline Ref symbol_cell(Ref s) {
    QUIRN_ASSERT_NODE(is_symbol(s));
    return node_at(s)->first;
}
inline Ref symbol_value(Ref s) {
    QUIRN_ASSERT_NODE(s == NIL || is_symbol(s));
    return node_at(s)->second;
}
// *EVALHOOK* (core/system_symbols.h): every write of its value makes the
// evaluator check the hook from its next evaluation on (core/poll.h), so
// that a hook set by any route takes effect at once.
extern Ref s_evalhook;
inline void set_symbol_value(Ref s, Ref v) {
    QUIRN_ASSERT_NODE(is_symbol(s));
    if (s == s_evalhook) check_hook_from_now();
    if (nodes_poked) return checked_node_write(s, SECOND_FIELD, v);
    node_at(s)->second = v;
}
inline Ref symbol_pname(Ref s) { return car(symbol_cell(s)); }
inline Ref symbol_plist(Ref s) { return cdr(symbol_cell(s)); }
inline void set_symbol_plist(Ref s, Ref v) { set_cdr(symbol_cell(s), v); }

// FIXNUM
inline int32_t fixnum_value(Ref r) {
    QUIRN_ASSERT_NODE(is_fixnum(r));
    return static_cast<int32_t>(node_at(r)->first);
}

// FLONUM: the double fills both fields.
inline double flonum_value(Ref r) {
    QUIRN_ASSERT_NODE(is_flonum(r));
    double d;
    std::memcpy(&d, &node_at(r)->first, sizeof d);
    return d;
}

// ARRAY and OBJECT (core/store.h reads their blocks).
inline bool is_vector(Ref r) { return is_array(r) || is_object(r); }

// The low 16 bits of a fixnum as a signed number: how counts and indices
// are taken from FIXNUM arguments.
inline int16_t fixnum_low16(Ref r) { return static_cast<int16_t>(fixnum_value(r) & 0xFFFF); }
