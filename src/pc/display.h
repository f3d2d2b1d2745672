// What the emulated CGA monitor shows for the adapter memory: the sixteen
// colours, the graphics palettes, and the text cells and pixels of the
// screen. Shared by the terminal renderer and the screen image.
#pragma once

#include <cstdint>

#include "pc/video.h"

struct Rgb {
    uint8_t r, g, b;
};

constexpr int CGA_COLOR_COUNT = 16;
extern const Rgb CGA_COLORS[CGA_COLOR_COUNT];

// A text attribute: foreground colour 0-15 in the low nibble, background
// 0-7 above it, and the blink bit.
constexpr uint8_t ATTRIBUTE_BLINK = 0x80;
inline int attribute_foreground(uint8_t attribute) { return attribute & 0x0F; }
inline int attribute_background(uint8_t attribute) { return attribute >> 4 & 0x07; }

struct TextCell {
    uint8_t ch, attribute;
};
// A cell of page 0 of the text screen (row < 25, column < state.columns).
TextCell text_cell_at(const VideoState& state, int row, int column);

// Pixels across a graphics screen: 320 or 640.
int graphics_width(const VideoState& state);
// The pixel value (0-3) at column x of scan line `line`, line 0 at the top.
uint8_t graphics_pixel(const VideoState& state, int line, int x);
// The colour (0-15) each pixel value shows in the state's graphics mode.
struct GraphicsPalette {
    uint8_t color[4];
};
GraphicsPalette graphics_palette(const VideoState& state);
