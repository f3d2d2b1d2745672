// The emulated PC's character set: the 8x8 glyphs of code page 437 that the
// BIOS draws in the graphics modes and the screen image uses for text, and
// the Unicode character a terminal shows for each code. The tables are made
// at build time from a console font (scripts/make_pc_font.py).
#pragma once

#include <cstdint>

// Eight lines per code, top line first, leftmost pixel in the high bit.
extern const uint8_t pc_font[256][8];
// A blank glyph is a plain space.
extern const uint16_t pc_font_unicode[256];
