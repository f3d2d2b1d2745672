// The CGA graphics built-ins: MODE switches the adapter through the BIOS,
// COLORS picks the drawing colour, palette and background, and POINT, LINE
// and CIRCLE write pixels straight into the adapter memory with integer
// arithmetic: Bresenham's algorithm for lines, and for circles a polygon
// traced by fixed-point steps along x^2 + (num/den) y^2 = r^2, so that a
// settable aspect ratio makes them round on screens with tall pixels.
#include "pc/graphics.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/args.h"
#include "pc/pc_builtins.h"
#include "pc/video.h"

GraphicsState graphics = GRAPHICS_INITIAL;

namespace {

constexpr int32_t MAX_Y = CGA_GRAPHICS_LINES - 1;

// Entry y: the offset of screen row 199 - y (graphics rows count upward).
constexpr std::array<uint16_t, CGA_GRAPHICS_LINES> make_row_offsets() {
    std::array<uint16_t, CGA_GRAPHICS_LINES> offsets{};
    for (int y = 0; y < CGA_GRAPHICS_LINES; ++y) {
        int line = MAX_Y - y;
        offsets[y] = static_cast<uint16_t>((line % 2) * CGA_ODD_BANK + (line / 2) * CGA_LINE_BYTES);
    }
    return offsets;
}
constexpr std::array<uint16_t, CGA_GRAPHICS_LINES> ROW_OFFSETS = make_row_offsets();

// 4 colours: four 2-bit pixels a byte, the leftmost in the high bits.
constexpr int FOUR_COLOR_PIXELS = 4;
constexpr uint8_t FOUR_COLOR_CLEAR[FOUR_COLOR_PIXELS] = {0x3F, 0xCF, 0xF3, 0xFC};
constexpr uint8_t FOUR_COLOR_PATTERN[4][FOUR_COLOR_PIXELS] = {
    {0x00, 0x00, 0x00, 0x00},
    {0x40, 0x10, 0x04, 0x01},
    {0x80, 0x20, 0x08, 0x02},
    {0xC0, 0x30, 0x0C, 0x03},
};
// 2 colours: eight pixels a byte, the leftmost in the high bit.
constexpr int TWO_COLOR_PIXELS = 8;
constexpr uint8_t TWO_COLOR_LEFT_PIXEL = 0x80;

constexpr uint16_t MAX_X_320 = 319;
constexpr uint16_t MAX_X_640 = 639;
// The aspect ratios MODE sets with each graphics mode, for its tall pixels.
constexpr uint16_t ASPECT_320_NUM = 6, ASPECT_320_DEN = 5;
constexpr uint16_t ASPECT_640_NUM = 4, ASPECT_640_DEN = 1;

// Fixed-point units of the circle: 1/1024 of a pixel.
constexpr int64_t CIRCLE_SCALE = 1024;
constexpr int64_t CIRCLE_HALF = 512;
// Aspect ratios are kept between 1/63 and 63, where both of the circle's
// slope factors (the ratio and its inverse in units of 1/1024) fit 16 bits.
constexpr int64_t MAX_ASPECT = 63;

constexpr uint16_t AX_PALETTE = 0x0B00;
constexpr uint16_t BX_PALETTE_0 = 0x0100;
constexpr uint16_t BX_PALETTE_1 = 0x0101;

// Whether the line between two points can reach the screen; lines that
// cannot are not stepped through at all (circles far larger than the screen
// are made of them).
bool line_may_show(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return graphics.plot_kind != PlotKind::NONE && std::max(x1, x2) >= 0 &&
           std::min(x1, x2) <= graphics.max_x && std::max(y1, y2) >= 0 && std::min(y1, y2) <= MAX_Y;
}

// The circle's slope factors: num/den and den/num in units of 1/1024,
// rounded. A zero term counts as 1.
struct AspectFactors {
    int64_t ratio, inverse;
};

AspectFactors aspect_factors() {
    int64_t n = std::max<int64_t>(graphics.aspect_num, 1);
    int64_t d = std::max<int64_t>(graphics.aspect_den, 1);
    n = std::min(n, MAX_ASPECT * d);
    d = std::min(d, MAX_ASPECT * n);
    return {(2 * n * CIRCLE_SCALE / d + 1) / 2, (2 * d * CIRCLE_SCALE / n + 1) / 2};
}

struct Vertex {
    int32_t x, y;
};

// Joins two vertices of the first quadrant, and their mirror images in the
// other three, around the centre.
void connect_in_quadrants(int32_t cx, int32_t cy, Vertex from, Vertex to) {
    draw_line(cx + from.x, cy - from.y, cx + to.x, cy - to.y);
    draw_line(cx - from.x, cy - from.y, cx - to.x, cy - to.y);
    draw_line(cx - from.x, cy + from.y, cx - to.x, cy + to.y);
    draw_line(cx + from.x, cy + from.y, cx + to.x, cy + to.y);
}

uint8_t color_of_code(int16_t code) {
    switch (code) {
        case 1:
        case 'C':
        case 'G':
        case 'c':
        case 'g': return 1;
        case 2:
        case 'M':
        case 'R':
        case 'm':
        case 'r': return 2;
        case 3:
        case 'W':
        case 'Y':
        case 'w':
        case 'y': return 3;
        default: return 0;
    }
}

// Fetches count FIXNUM arguments, the low 16 bits of each, and refuses more.
void take_fixnum_args(Ref args, int16_t* values, int count) {
    for (int i = 0; i < count; ++i) values[i] = fixnum_low16(next_arg_of_type(FIXNUM, &args));
    check_no_more_args(args);
}

void set_video_mode(uint8_t mode) { video_service(mode, 0, 0, 0); }

}  // namespace

void plot_pixel(int32_t x, int32_t y) {
    if (x < 0 || x > graphics.max_x || y < 0 || y > MAX_Y) return;
    uint8_t* memory = cga_memory() + ROW_OFFSETS[y];
    switch (graphics.plot_kind) {
        case PlotKind::NONE: break;
        case PlotKind::FOUR_COLOR: {
            uint8_t* byte = memory + x / FOUR_COLOR_PIXELS;
            int p = x % FOUR_COLOR_PIXELS;
            *byte = static_cast<uint8_t>((*byte & FOUR_COLOR_CLEAR[p]) |
                                         FOUR_COLOR_PATTERN[graphics.draw_color][p]);
            break;
        }
        case PlotKind::TWO_COLOR: {
            uint8_t* byte = memory + x / TWO_COLOR_PIXELS;
            uint8_t mask = static_cast<uint8_t>(TWO_COLOR_LEFT_PIXEL >> (x % TWO_COLOR_PIXELS));
            *byte = static_cast<uint8_t>(graphics.draw_color != 0 ? *byte | mask : *byte & ~mask);
            break;
        }
    }
}

// Bresenham's line. Vertical and horizontal lines include both ends; the
// others stop one step short of (x2, y2).
void draw_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!line_may_show(x1, y1, x2, y2)) return;
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (x1 == x2) {
        if (y1 > y2) std::swap(y1, y2);
        for (int32_t y = y1; y <= y2; ++y) plot_pixel(x1, y);
        return;
    }
    int32_t dx = x2 - x1;
    int32_t dy = y2 - y1;
    if (dy == 0) {
        for (int32_t x = x1; x <= x2; ++x) plot_pixel(x, y1);
        return;
    }
    int32_t step = 1;
    if (dy < 0) {
        step = -1;
        dy = -dy;
    }
    int32_t x = x1, y = y1;
    if (dx > dy) {
        int32_t e = 2 * dy - dx;
        for (int32_t i = 0; i < dx; ++i) {
            plot_pixel(x, y);
            x++;
            if (e >= 0) {
                y += step;
                e += 2 * dy - 2 * dx;
            } else {
                e += 2 * dy;
            }
        }
    } else {
        int32_t e = 2 * dx - dy;
        for (int32_t i = 0; i < dy; ++i) {
            plot_pixel(x, y);
            y += step;
            if (e >= 0) {
                x++;
                e += 2 * dx - 2 * dy;
            } else {
                e += 2 * dx;
            }
        }
    }
}

// The circle as a polygon. The first phase steps y upward from the
// horizontal axis, taking x down by the slope (num/den) y/x, while that
// slope stays below 1; the second steps x downward to one past the vertical
// axis, taking y up by (den/num) x/y. Each vertex is joined to the one
// before in all four quadrants. The first phase also ends before x would
// reach 0, which only very flat ellipses come to, so no step divides by 0.
void draw_circle(int32_t cx, int32_t cy, uint16_t r) {
    if (r == 0) {
        plot_pixel(cx, cy);
        return;
    }
    AspectFactors k = aspect_factors();
    int64_t big_x = r * CIRCLE_SCALE;
    Vertex previous{r, 0};
    int32_t x, y = 0;
    for (;;) {
        x = static_cast<int32_t>((big_x + CIRCLE_HALF) / CIRCLE_SCALE);
        connect_in_quadrants(cx, cy, previous, {x, y});
        previous = {x, y};
        y++;
        int64_t t = y * k.ratio / x;
        if (t >= k.ratio || big_x - t < CIRCLE_HALF) break;
        big_x -= t;
    }
    int64_t big_y = y * CIRCLE_SCALE;
    x--;
    for (;;) {
        y = static_cast<int32_t>((big_y + CIRCLE_HALF) / CIRCLE_SCALE);
        connect_in_quadrants(cx, cy, previous, {x, y});
        previous = {x, y};
        if (x < 0) break;
        x--;
        big_y += x * k.inverse / y;
    }
}

void select_colors(int16_t color, int16_t palette, int16_t background) {
    graphics.draw_color = color_of_code(color);
    video_service(AX_PALETTE, palette != 0 ? BX_PALETTE_1 : BX_PALETTE_0, 0, 0);
    video_service(AX_PALETTE, static_cast<uint16_t>(background), 0, 0);
}

// Text modes leave the drawing state as it was; the graphics modes choose
// their pixel writer, width and aspect ratio.
void select_mode(int16_t m) {
    switch (m) {
        case MODE_TEXT_80:
        case 'L':
        case 'l': set_video_mode(MODE_TEXT_80); break;
        case MODE_GRAPHICS_320:
        case 'M':
        case 'm':
            set_video_mode(MODE_GRAPHICS_320);
            graphics = {PlotKind::FOUR_COLOR, MAX_X_320, ASPECT_320_NUM, ASPECT_320_DEN, graphics.draw_color};
            break;
        case MODE_GRAPHICS_640:
        case 'H':
        case 'h':
            set_video_mode(MODE_GRAPHICS_640);
            graphics = {PlotKind::TWO_COLOR, MAX_X_640, ASPECT_640_NUM, ASPECT_640_DEN, graphics.draw_color};
            break;
        case MODE_TEXT_40_GREY:
        case MODE_TEXT_40:
        case MODE_TEXT_80_GREY:
        case MODE_GRAPHICS_320_GREY: set_video_mode(static_cast<uint8_t>(m)); break;
        default: break;
    }
}

// ---- Built-ins ------------------------------------------------------------

Ref bi_line(Ref args) {
    int16_t v[4];
    take_fixnum_args(args, v, 4);
    draw_line(v[0], v[1], v[2], v[3]);
    return NIL;
}

Ref bi_point(Ref args) {
    int16_t v[2];
    take_fixnum_args(args, v, 2);
    plot_pixel(v[0], v[1]);
    return NIL;
}

Ref bi_circle(Ref args) {
    int16_t v[3];
    take_fixnum_args(args, v, 3);
    draw_circle(v[0], v[1], static_cast<uint16_t>(v[2]));
    return NIL;
}

Ref bi_aspect_ratio(Ref args) {
    int16_t v[2];
    take_fixnum_args(args, v, 2);
    graphics.aspect_num = static_cast<uint16_t>(v[0]);
    graphics.aspect_den = static_cast<uint16_t>(v[1]);
    return NIL;
}

Ref bi_colors(Ref args) {
    int16_t v[3];
    take_fixnum_args(args, v, 3);
    select_colors(v[0], v[1], v[2]);
    return NIL;
}

Ref bi_mode(Ref args) {
    int16_t m;
    take_fixnum_args(args, &m, 1);
    select_mode(m);
    return NIL;
}
