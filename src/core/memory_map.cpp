// The machine's address space as PEEK, POKE and ADDRESS-OF see it. An
// address is segment (high 16 bits) and offset (low 16 bits). The segments
// that hold node segments read and write the node arena, so the address of a
// node is the node; every other segment is the emulated real-mode memory.
// No address can reach host memory outside these two: bytes of a node
// segment's slot past the segment's end, and slots where no segment was
// added, read as 0 and ignore writes; so do the bytes of a node segment
// that POKE leaves alone (see memory_map.h).
#include "core/memory_map.h"

#include <cstddef>

#include "core/store.h"

uint8_t real_memory[REAL_MEMORY_SIZE];
bool nodes_poked;
bool lists_relinked;  // core/node.h

static uint16_t segment_of(uint32_t address) { return static_cast<uint16_t>(address >> 16); }
static uint16_t offset_of(uint32_t address) { return static_cast<uint16_t>(address & 0xFFFF); }

static bool is_node_segment(uint16_t segment) {
    return segment >= FIRST_NODE_SEGMENT && segment <= LAST_NODE_SEGMENT;
}

// The arena byte behind an address in a node segment, or null when the
// offset lies outside the bytes that segment uses (or no segment is there).
static uint8_t* arena_byte(uint32_t address) {
    if (offset_of(address) >= segment_bytes(segment_of(address))) return nullptr;
    return arena_address(address);
}

uint8_t peek_byte(uint32_t address) {
    uint16_t segment = segment_of(address);
    if (!is_node_segment(segment)) return *real_address(segment, offset_of(address));
    uint8_t* p = arena_byte(address);
    return p ? *p : 0;
}

// Whether POKE may write the byte at an address of a node segment's bytes:
// not in the header and not a flag byte.
static bool is_value_byte(uint32_t address) {
    uint16_t offset = offset_of(address);
    return offset >= SEGMENT_HEADER && (offset - SEGMENT_HEADER) % sizeof(Node) != offsetof(Node, flags);
}

// The node that the byte at an address of a node segment's bytes belongs to.
static Ref node_of_byte(uint32_t address) {
    return address - (offset_of(address) - SEGMENT_HEADER) % sizeof(Node);
}

void poke_byte(uint32_t address, uint8_t value) {
    uint16_t segment = segment_of(address);
    if (!is_node_segment(segment)) {
        *real_address(segment, offset_of(address)) = value;
        return;
    }
    uint8_t* p = arena_byte(address);
    if (!p || !is_value_byte(address) || !arena_covers_every_ref()) return;
    // A FREE node may be on the free list, whose links no longer hold.
    bool was_free = node_type(node_of_byte(address)) == FREE;
    *p = value;
    nodes_poked = true;
    lists_relinked = true;
    if (was_free) forget_free_list();
}
