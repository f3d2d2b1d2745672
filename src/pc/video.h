// The emulated PC display adapter: the BIOS video services (interrupt 10h)
// of a Color Graphics Adapter, working on the adapter's 16 KB of memory at
// B800:0000 and on the video fields of the BIOS data area at 0040:0000, both
// inside the emulated real-mode memory. Whatever a program pokes there is
// what the BIOS services, the renderer and the screen image see.
#pragma once

#include <cstdint>

#include "core/memory_map.h"

// The adapter's memory.
constexpr uint16_t CGA_SEGMENT = 0xB800;
constexpr uint16_t CGA_MEMORY_SIZE = 0x4000;
// In the graphics modes even scan lines fill the first 8 KB bank and odd
// ones the second; every scan line is 80 bytes.
constexpr uint16_t CGA_ODD_BANK = 0x2000;
constexpr int CGA_LINE_BYTES = 80;
constexpr int CGA_GRAPHICS_LINES = 200;

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;
constexpr int GLYPH_LINES = 8;

// BIOS video modes of the adapter.
constexpr uint8_t MODE_TEXT_40_GREY = 0;
constexpr uint8_t MODE_TEXT_40 = 1;
constexpr uint8_t MODE_TEXT_80_GREY = 2;
constexpr uint8_t MODE_TEXT_80 = 3;
constexpr uint8_t MODE_GRAPHICS_320 = 4;
constexpr uint8_t MODE_GRAPHICS_320_GREY = 5;
constexpr uint8_t MODE_GRAPHICS_640 = 6;

// Light grey on black: the attribute of a cleared text screen.
constexpr uint8_t ATTRIBUTE_NORMAL = 0x07;

// The colour-select register, as the BIOS keeps it: background (or, in the
// 640-pixel mode, foreground) colour in the low four bits, the intensified
// palette, and the choice of palette 1 (cyan, magenta, white).
constexpr uint8_t COLOR_SELECT_COLOR = 0x0F;
constexpr uint8_t COLOR_SELECT_INTENSE = 0x10;
constexpr uint8_t COLOR_SELECT_PALETTE_1 = 0x20;

// The four registers an interrupt 10h call takes and gives back.
struct VideoRegisters {
    uint16_t ax, bx, cx, dx;
};

// One BIOS video call: the service number is AH. Only display page 0 exists;
// services the adapter's BIOS does not have leave everything unchanged.
void video_interrupt(VideoRegisters* regs);
// The same call given four register values, answering AX afterwards.
uint16_t video_service(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx);

// What the emulated display is showing, as the BIOS data area says.
struct VideoState {
    uint8_t mode;  // 0-6; a poked value outside that acts as mode 3
    bool graphics;
    int columns;     // text columns: 40 or 80
    int cursor_row;  // page 0's cursor, 0-255 each
    int cursor_column;
    uint8_t color_select;    // the colour-select register
    const uint8_t* adapter;  // the adapter memory shown: cga_memory(), or a copy of it
};
VideoState video_state();

inline uint8_t* cga_memory() { return real_address(CGA_SEGMENT, 0); }
