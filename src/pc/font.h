// The emulated PC's glyphs: the 8x8 characters of code page 437 that the
// BIOS draws in the graphics modes and the screen image uses for text. The
// table is made at build time from a console font (scripts/make_pc_font.py);
// the Unicode character a terminal shows for each code is in
// host/charset.h, shared with quirn.
#pragma once

#include <cstdint>

// Eight lines per code, top line first, leftmost pixel in the high bit.
extern const uint8_t pc_font[256][8];
