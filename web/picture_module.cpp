// The picture composer as a module of its own, for the web page's canvas:
// the page copies the adapter memory it was sent into picture_adapter(),
// calls picture_compose with the video state, and paints the colour numbers
// of picture_lines() with the RGB of picture_colors(). The same lines make
// the native screen image, so the canvas and the image match pixel for pixel.
#include <cstdint>

#include "host/charset.h"
#include "pc/display.h"
#include "pc/picture.h"

namespace {

uint8_t adapter[CGA_MEMORY_SIZE];
uint8_t lines[CGA_GRAPHICS_LINES][PICTURE_WIDTH];
uint8_t colors[CGA_COLOR_COUNT][3];

}  // namespace

extern "C" {

uint8_t* picture_adapter() { return adapter; }
uint8_t* picture_lines() { return &lines[0][0]; }
const uint16_t* picture_unicode() { return cp437_unicode; }

uint8_t* picture_colors() {
    for (int i = 0; i < CGA_COLOR_COUNT; ++i) {
        colors[i][0] = CGA_COLORS[i].r;
        colors[i][1] = CGA_COLORS[i].g;
        colors[i][2] = CGA_COLORS[i].b;
    }
    return &colors[0][0];
}

// Modes 4 to 6 are the graphics modes.
void picture_compose(int mode, int color_select, int columns) {
    VideoState state{static_cast<uint8_t>(mode), mode >= MODE_GRAPHICS_320, columns, 0, 0,
                     static_cast<uint8_t>(color_select), adapter};
    for (int line = 0; line < CGA_GRAPHICS_LINES; ++line)
        compose_picture_line(state, line, lines[line]);
}

}  // extern "C"
