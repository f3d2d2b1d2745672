// The emulated monitor's picture, one scan line at a time: text lines from
// the cells' glyphs and attributes, graphics lines from the pixels and the
// mode's palette.
#include "pc/picture.h"

#include "pc/display.h"
#include "pc/font.h"

namespace {

constexpr int GLYPH_WIDTH = 8;

void text_line(const VideoState& state, int line, uint8_t* out) {
    int row = line / GLYPH_LINES;
    int glyph_line = line % GLYPH_LINES;
    int pixel_width = PICTURE_WIDTH / (state.columns * GLYPH_WIDTH);
    for (int x = 0; x < PICTURE_WIDTH; ++x) {
        int column = x / (GLYPH_WIDTH * pixel_width);
        int bit = x / pixel_width % GLYPH_WIDTH;
        TextCell cell = text_cell_at(state, row, column);
        bool lit = pc_font[cell.ch][glyph_line] & (0x80 >> bit);
        out[x] = static_cast<uint8_t>(lit ? attribute_foreground(cell.attribute)
                                          : attribute_background(cell.attribute));
    }
}

void graphics_line(const VideoState& state, int line, uint8_t* out) {
    GraphicsPalette palette = graphics_palette(state);
    int scale = PICTURE_WIDTH / graphics_width(state);
    for (int x = 0; x < PICTURE_WIDTH; ++x) out[x] = palette.color[graphics_pixel(state, line, x / scale)];
}

}  // namespace

void compose_picture_line(const VideoState& state, int line, uint8_t* out) {
    if (state.graphics)
        graphics_line(state, line, out);
    else
        text_line(state, line, out);
}
