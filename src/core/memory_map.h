// The machine's address space as PEEK, POKE and ADDRESS-OF see it: node
// segments (1000h-9FFFh) read and written in the node arena, every other
// segment in an emulated 1 MB real-mode memory.
#pragma once

#include <cstdint>

// First and last segment numbers given to node segments.
constexpr uint16_t FIRST_NODE_SEGMENT = 0x1000;
constexpr uint16_t LAST_NODE_SEGMENT = 0x9FFF;
// Size of the emulated real-mode memory.
constexpr uint32_t REAL_MEMORY_SIZE = 0x100000;

// The emulated real-mode memory (BIOS data area at 0040:0000, the CGA
// adapter at B800:0000 in the PC build).
extern uint8_t real_memory[REAL_MEMORY_SIZE];

inline uint8_t* real_address(uint16_t segment, uint16_t offset) {
    return &real_memory[((static_cast<uint32_t>(segment) << 4) + offset) & (REAL_MEMORY_SIZE - 1)];
}

uint8_t peek_byte(uint32_t address);
// Writes a byte of real-mode memory or of a node. Of a node segment it
// writes only the nodes' type and field bytes: not the segment's header,
// which the sweep walks by, not a node's flag byte, which only a collection
// sets, and nothing at all where a memory limit left the arena in pieces
// (core/node.h). Writing a node sets nodes_poked.
void poke_byte(uint32_t address, uint8_t value);
