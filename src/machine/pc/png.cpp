// Saving the emulated screen as a PNG image through libpng: the monitor's
// picture (machine/pc/picture.h) as a 16-colour indexed image.
#include "machine/pc/png.h"

#include <csetjmp>
#include <cstdio>

#include <png.h>

#include "machine/pc/display.h"
#include "machine/pc/picture.h"

namespace {

// One byte per pixel, the form compose_picture_line fills in, so its rows go to libpng without
// packing.
constexpr int PNG_BIT_DEPTH = 8;

// Entry i is CGA colour i, so the colour numbers in a composed row serve unchanged as palette
// indices.
void set_cga_palette(png_structp png, png_infop info) {
    png_color colors[CGA_COLOR_COUNT];
    for (int i = 0; i < CGA_COLOR_COUNT; ++i) colors[i] = {CGA_COLORS[i].r, CGA_COLORS[i].g, CGA_COLORS[i].b};
    png_set_PLTE(png, info, colors, CGA_COLOR_COUNT);
}

// libpng reports a failure by jumping back to the setjmp in write_image.
bool write_image(FILE* file, const VideoState& state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // Must come before the libpng calls below: an error in any of them lands here, and both
    // structs are freed. Neither pointer changes after setjmp, so both still hold their values
    // after the jump.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, PICTURE_WIDTH, PICTURE_HEIGHT, PNG_BIT_DEPTH, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    set_cga_palette(png, info);
    png_write_info(png, info);
    static png_byte row[PICTURE_WIDTH];
    for (int line = 0; line < CGA_GRAPHICS_LINES; ++line) {
        compose_picture_line(state, line, row);
        // Each line is composed once and written twice: 200 * 2 gives the 400 rows declared in the
        // header.
        for (int i = 0; i < PICTURE_LINE_REPEAT; ++i) png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_screen_png(const char* path) {
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    bool written = write_image(file, video_state());
    // fclose comes first so that the file is closed even after a failed write; it also reports
    // buffered data that could not be flushed. A failure leaves the partial file in place.
    return std::fclose(file) == 0 && written;
}
