// Sixel encoding of the CGA graphics screen. The image is written band by
// band, six pixel rows to a band: for each of the four pixel values in use
// in a band, one line of sixel characters (a bit per row), runs of one
// character shortened with the repeat introducer. The colour registers are
// the four colours of the mode's palette.
#include "pc/sixel.h"

#include <cstdio>
#include <cstring>

#include "host/host_terminal.h"
#include "pc/display.h"

namespace {

constexpr int BAND_ROWS = 6;
constexpr int PIXEL_VALUES = 4;
constexpr int SIXEL_BASE = 63;  // '?': the sixel with no bit set
// A run shorter than this is cheaper written out than as "!count c".
constexpr int SHORTEST_REPEAT = 4;

constexpr char IMAGE_START[] = "\x1bPq";
constexpr char IMAGE_END[] = "\x1b\\";
constexpr char BAND_RETURN = '$';
constexpr char BAND_NEXT = '-';

// The pixel values of the band being written, and which CGA column each
// image column shows.
uint8_t band[BAND_ROWS][SIXEL_MAX_WIDTH];
int source_x[SIXEL_MAX_WIDTH];

void put_text(const char* text) { host_write(text, std::strlen(text)); }

int percent(uint8_t level) { return (level * 100 + 127) / 255; }

void define_colors(const VideoState& state) {
    GraphicsPalette palette = graphics_palette(state);
    for (int value = 0; value < PIXEL_VALUES; ++value) {
        const Rgb& c = CGA_COLORS[palette.color[value]];
        char text[48];
        std::snprintf(text, sizeof text, "#%d;2;%d;%d;%d", value, percent(c.r), percent(c.g), percent(c.b));
        put_text(text);
    }
}

void put_run(int sixel, int count) {
    char c = static_cast<char>(SIXEL_BASE + sixel);
    if (count >= SHORTEST_REPEAT) {
        char text[16];
        std::snprintf(text, sizeof text, "!%d%c", count, c);
        put_text(text);
        return;
    }
    while (count-- > 0) host_put(c);
}

// One pixel value's line of the band. Blank sixels at its end are left out.
void put_band_value(int value, int rows, int width) {
    int run_sixel = -1, run_count = 0;
    for (int x = 0; x < width; ++x) {
        int sixel = 0;
        for (int row = 0; row < rows; ++row)
            if (band[row][x] == value) sixel |= 1 << row;
        if (sixel == run_sixel) {
            ++run_count;
            continue;
        }
        if (run_count > 0) put_run(run_sixel, run_count);
        run_sixel = sixel;
        run_count = 1;
    }
    if (run_sixel > 0) put_run(run_sixel, run_count);
}

}  // namespace

void write_sixel_screen(const VideoState& state, int width, int height) {
    width = width < SIXEL_MAX_WIDTH ? width : SIXEL_MAX_WIDTH;
    height = height < SIXEL_MAX_HEIGHT ? height : SIXEL_MAX_HEIGHT;
    int cga_width = graphics_width(state);
    for (int x = 0; x < width; ++x) source_x[x] = x * cga_width / width;
    put_text(IMAGE_START);
    char raster[48];
    std::snprintf(raster, sizeof raster, "\"1;1;%d;%d", width, height);
    put_text(raster);
    define_colors(state);
    for (int top = 0; top < height; top += BAND_ROWS) {
        int rows = height - top < BAND_ROWS ? height - top : BAND_ROWS;
        for (int row = 0; row < rows; ++row) {
            int line = (top + row) * CGA_GRAPHICS_LINES / height;
            for (int x = 0; x < width; ++x) band[row][x] = graphics_pixel(state, line, source_x[x]);
        }
        for (int value = 0; value < PIXEL_VALUES; ++value) {
            if (value > 0) host_put(BAND_RETURN);
            char select[8];
            std::snprintf(select, sizeof select, "#%d", value);
            put_text(select);
            put_band_value(value, rows, width);
        }
        host_put(BAND_NEXT);
    }
    put_text(IMAGE_END);
}
