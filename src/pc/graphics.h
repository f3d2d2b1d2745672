// Drawing in the CGA graphics modes: the drawing state, pixels written
// straight into the adapter memory, Bresenham lines and circles traced as
// polygons stretched by an aspect ratio, and the graphics built-ins.
#pragma once

#include <cstdint>

#include "core/node.h"

// Which pixel writer is active.
enum class PlotKind : uint8_t { NONE, FOUR_COLOR, TWO_COLOR };

struct GraphicsState {
    PlotKind plot_kind;
    uint16_t max_x;       // largest x that is drawn
    uint16_t aspect_num;  // the circle's aspect ratio, num/den
    uint16_t aspect_den;
    uint8_t draw_color;  // 0-3
};

constexpr GraphicsState GRAPHICS_INITIAL = {PlotKind::NONE, 319, 6, 5, 1};
extern GraphicsState graphics;

// Graphics coordinates: x to the right from 0, y upward from 0 at the bottom
// row. Points off the screen are skipped one by one; coordinates are signed
// and wider than 16 bits, so a line or circle that runs off an edge keeps
// its true shape on the screen.
void plot_pixel(int32_t x, int32_t y);
void draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void draw_circle(int32_t cx, int32_t cy, uint16_t r);
// MODE: a BIOS mode 0-6, or a letter for one (L text, M 320 pixels in 4
// colours, H 640 pixels in 2); modes 4 and 6 also set the pixel writer and
// the aspect ratio. Other values do nothing.
void select_mode(int16_t m);
// COLORS: the drawing colour (a number or a colour's letter), palette 0 or
// 1, and the background colour.
void select_colors(int16_t color, int16_t palette, int16_t background);
