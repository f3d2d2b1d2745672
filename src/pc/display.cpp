// The emulated CGA monitor: its sixteen colours, the palettes the
// colour-select register chooses in the graphics modes, and reading the
// adapter memory as text cells and pixels.
#include "pc/display.h"

const Rgb CGA_COLORS[CGA_COLOR_COUNT] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

namespace {

constexpr int WIDTH_320 = 320;
constexpr int WIDTH_640 = 640;
constexpr uint8_t INTENSE_COLORS = 8;
// Pixel values 1-3 of the 320-pixel modes: palette 0 (green, red, brown),
// palette 1 (cyan, magenta, grey), and the grey-shade mode's (cyan, red,
// grey); the intensified palettes are the bright versions.
constexpr uint8_t PALETTE_0[3] = {2, 4, 6};
constexpr uint8_t PALETTE_1[3] = {3, 5, 7};
constexpr uint8_t PALETTE_GREY[3] = {3, 4, 7};
constexpr uint8_t BLACK = 0;

}  // namespace

TextCell text_cell_at(const VideoState& state, int row, int column) {
    const uint8_t* cell = state.adapter + (row * state.columns + column) * 2;
    return {cell[0], cell[1]};
}

int graphics_width(const VideoState& state) {
    return state.mode == MODE_GRAPHICS_640 ? WIDTH_640 : WIDTH_320;
}

uint8_t graphics_pixel(const VideoState& state, int line, int x) {
    const uint8_t* row = state.adapter + (line & 1) * CGA_ODD_BANK + (line >> 1) * CGA_LINE_BYTES;
    if (state.mode == MODE_GRAPHICS_640) return row[x >> 3] >> (7 - (x & 7)) & 1;
    return row[x >> 2] >> (2 * (3 - (x & 3))) & 3;
}

GraphicsPalette graphics_palette(const VideoState& state) {
    uint8_t select = state.color_select;
    uint8_t chosen = select & COLOR_SELECT_COLOR;
    if (state.mode == MODE_GRAPHICS_640) return {{BLACK, chosen, BLACK, BLACK}};
    const uint8_t* colors = state.mode == MODE_GRAPHICS_320_GREY ? PALETTE_GREY
                            : select & COLOR_SELECT_PALETTE_1    ? PALETTE_1
                                                                 : PALETTE_0;
    uint8_t intense = select & COLOR_SELECT_INTENSE ? INTENSE_COLORS : 0;
    return {{chosen, static_cast<uint8_t>(colors[0] | intense), static_cast<uint8_t>(colors[1] | intense),
             static_cast<uint8_t>(colors[2] | intense)}};
}
