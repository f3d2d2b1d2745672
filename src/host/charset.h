// The PC's character set, code page 437, at a UTF-8 terminal and in UTF-8
// text: the Unicode character shown for each code, the code a Unicode
// character stands for, and UTF-8 encoding and decoding. Both programs use
// it; the tables are made at build time from the console font that also
// gives quirnpc its glyphs (scripts/make_pc_font.py).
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

// The longest UTF-8 character, in bytes.
constexpr int UTF8_LONGEST = 4;

// The UTF-8 character at the start of `bytes`, `available` of them: answers
// its length (1-4) and sets *unicode; 0 when the bytes begin a character
// whose rest is not there; -n when the first n bytes are no character (a
// stray continuation byte, a lead byte without its continuation bytes, an
// overlong form, a surrogate, a number beyond Unicode).
int utf8_decode(const unsigned char* bytes, int available, uint32_t* unicode);

// ---- UTF-8 text (the --utf8 option) ---------------------------------------

// Files, and standard input and output where they are no terminal, hold
// UTF-8 text instead of the PC's bytes themselves. Set from the command
// line before the console starts, never changed afterwards.
extern bool utf8_text;

// The bytes that stand for the code c (0-255) in UTF-8 text, written to out
// (room for UTF8_MAX_BYTES); answers how many. Codes below 128 are
// themselves, the others the UTF-8 of their glyphs.
int utf8_of_pc_code(int c, char* out);

// UTF-8 text read as the PC's codes: the code of the character at the start
// of `bytes` (`available` of them, at least one), with the bytes it took in
// *length. A character of the PC's character set is its code; a character
// the PC lacks, and bytes that are no UTF-8, are taken one byte at a time
// as codes themselves, so text in the PC's own bytes reads as it always
// did. Answers -1 when the bytes begin a character whose rest has not been
// read yet; never when `ended` says that nothing more can come.
int pc_code_of_utf8(const unsigned char* bytes, int available, bool ended, int* length);
