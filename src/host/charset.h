// The PC's character set, code page 437, at a UTF-8 terminal: the Unicode
// character shown for each code, the code a typed Unicode character stands
// for, and UTF-8 encoding. Both programs use it; the tables are made at
// build time from the console font that also gives quirnpc its glyphs
// (scripts/make_pc_font.py).
#pragma once

#include <cstdint>

// The Unicode character a terminal shows for each code; a blank glyph is a
// plain space.
extern const uint16_t cp437_unicode[256];

// Every Unicode character the font draws with one of the codes 128-254,
// sorted by Unicode (some codes have more than one: 230 is both micro sign
// and Greek mu).
struct UnicodeToPc {
    uint16_t unicode;
    uint8_t code;
};
extern const UnicodeToPc cp437_by_unicode[];
extern const int cp437_by_unicode_count;

// The code (128-254) of a Unicode character typed at the terminal, or -1
// when the PC's character set has none for it.
int cp437_from_unicode(uint32_t unicode);

// The UTF-8 bytes of a character of the Basic Multilingual Plane, written
// to out (room for UTF8_MAX_BYTES); answers how many.
constexpr int UTF8_MAX_BYTES = 3;
int utf8_encode(uint16_t unicode, char* out);
