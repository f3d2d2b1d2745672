// Saving the emulated screen as a PNG image through libpng: a 16-colour
// indexed image of 640x400 pixels, the CGA's 200 scan lines each drawn
// twice, like a CGA monitor's tall picture. Text cells are drawn with the
// 8x8 character set (40-column modes at double width); the cursor, which
// blinks, is not drawn.
#include "machine/pc/png.h"

#include <csetjmp>
#include <cstdio>

#include <png.h>

#include "machine/pc/display.h"
#include "machine/pc/font.h"

namespace {

constexpr int IMAGE_WIDTH = 640;
constexpr int IMAGE_HEIGHT = 400;
constexpr int LINE_REPEAT = IMAGE_HEIGHT / CGA_GRAPHICS_LINES;
constexpr int PNG_BIT_DEPTH = 8;

// Colour numbers of one scan line (0 at the top) of a text screen.
void text_line(const VideoState& state, int line, png_byte* out) {
    int row = line / GLYPH_LINES;
    int glyph_line = line % GLYPH_LINES;
    int pixel_width = IMAGE_WIDTH / (state.columns * 8);
    for (int x = 0; x < IMAGE_WIDTH; ++x) {
        int column = x / (8 * pixel_width);
        int bit = x / pixel_width % 8;
        TextCell cell = text_cell_at(state, row, column);
        bool lit = pc_font[cell.ch][glyph_line] & (0x80 >> bit);
        out[x] = static_cast<png_byte>(lit ? attribute_foreground(cell.attribute)
                                           : attribute_background(cell.attribute));
    }
}

void graphics_line(const VideoState& state, int line, png_byte* out) {
    GraphicsPalette palette = graphics_palette(state);
    int scale = IMAGE_WIDTH / graphics_width(state);
    for (int x = 0; x < IMAGE_WIDTH; ++x)
        out[x] = palette.color[graphics_pixel(state, line, x / scale)];
}

void set_cga_palette(png_structp png, png_infop info) {
    png_color colors[CGA_COLOR_COUNT];
    for (int i = 0; i < CGA_COLOR_COUNT; ++i)
        colors[i] = {CGA_COLORS[i].r, CGA_COLORS[i].g, CGA_COLORS[i].b};
    png_set_PLTE(png, info, colors, CGA_COLOR_COUNT);
}

// libpng reports a failure by jumping back to the setjmp in write_image.
bool write_image(FILE* file, const VideoState& state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, IMAGE_WIDTH, IMAGE_HEIGHT, PNG_BIT_DEPTH, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    set_cga_palette(png, info);
    png_write_info(png, info);
    static png_byte row[IMAGE_WIDTH];
    for (int line = 0; line < CGA_GRAPHICS_LINES; ++line) {
        if (state.graphics)
            graphics_line(state, line, row);
        else
            text_line(state, line, row);
        for (int i = 0; i < LINE_REPEAT; ++i)
            png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_screen_png(const char* path) {
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    bool written = write_image(file, video_state());
    return std::fclose(file) == 0 && written;
}
