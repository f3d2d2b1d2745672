// The display's scenes: text in every colour and the box characters, and a
// drawing in each graphics mode.
#include "pc_scenes.h"

#include <cstdint>

#include "pc/device.h"
#include "pc/graphics.h"
#include "pc/screen.h"
#include "pc/video.h"

namespace {

// Function 09h of the video service leaves the cursor where it is, so the cursor is set for each
// character. The cast to uint8_t keeps codes above 7Fh, such as DBh, from sign-extending over the
// 09h.
void write_at(int row, int column, const char* text, uint8_t attribute) {
    for (; *text; ++text, ++column) {
        set_cursor(static_cast<int16_t>(row), static_cast<int16_t>(column));
        video_service(static_cast<uint16_t>(0x0900 | static_cast<uint8_t>(*text)), attribute, 1, 0);
    }
}

// Selects no mode itself, so it relies on reset_pc_display() having run.
void draw_text_screen() {
    write_at(0, 0, "QUIRN text screen", ATTRIBUTE_NORMAL);
    // The background, (15 - color) % 8, stays below 8 and never equals the colour: 0 gives 70h, 9
    // gives 69h, 15 gives 0Fh.
    for (int color = 0; color < 16; ++color)
        write_at(2 + color, 4, "colour \xDB\xB2\xB1\xB0",
                 static_cast<uint8_t>(color | (15 - color) % 8 << 4));
    write_at(20, 40, "\xC9\xCD\xCD\xBB", 0x1F);
    write_at(21, 40, "\xC8\xCD\xCD\xBC", 0x1F);
    write_at(22, 0, "inverse", ATTRIBUTE_INVERSE);
    write_at(24, 70, "\x01\x02\x03\x04\x05\x06\x0E\x0F", 0x8E);
}

void draw_four_color_screen() {
    select_mode(MODE_GRAPHICS_320);
    select_colors(1, 1, 1);  // palette 1 on blue
    draw_circle(160, 100, 80);
    select_colors(2, 1, 1);
    draw_line(0, 0, 319, 199);
    select_colors(3, 1, 1);
    draw_line(0, 199, 319, 0);
    for (int y = 20; y < 40; ++y) draw_line(20, y, 60, y);
    // Text rows count from the top, y from the bottom.
    set_cursor(0, 0);
    for (const char* p = "CGA 320"; *p; ++p) pc_device.write_console_char(*p);
}

void draw_two_color_screen() {
    select_mode(MODE_GRAPHICS_640);
    select_colors(1, 0, 14);  // in this mode the "background" is the colour of lit pixels
    draw_circle(320, 100, 90);
    for (int i = 0; i < 640; i += 40) draw_line(i, 0, 639 - i, 199);
    // Colour 0 clears pixels, so this line has to follow the circle and the fan to cut through
    // them.
    select_colors(0, 0, 14);
    draw_line(0, 100, 639, 100);
    set_cursor(24, 70);
    for (const char* p = "CGA 640"; *p; ++p) pc_device.write_console_char(*p);
}

}  // namespace

const PcScene PC_SCENES[] = {
    {"text.png", draw_text_screen},
    {"mode4.png", draw_four_color_screen},
    {"mode6.png", draw_two_color_screen},
};
const int PC_SCENE_COUNT = sizeof PC_SCENES / sizeof PC_SCENES[0];

// A return to text mode alone would keep the last pixel writer, so the graphics state is restored
// too.
void reset_pc_display() {
    graphics = GRAPHICS_INITIAL;
    text_attribute = ATTRIBUTE_NORMAL;
    video_service(MODE_TEXT_80, 0, 0, 0);
}
