// Looking up, encoding and decoding the characters of code page 437; the
// tables themselves are generated (charset.h).
#include "host/charset.h"

bool utf8_text;  // the --utf8 option

namespace {

constexpr int FIRST_PC_CHARACTER = 0x80;
// The code whose glyph is blank, shown as a plain space at the terminal: in
// text it is the no-break space that code page 437 makes it, so that it
// reads back as itself rather than as a space.
constexpr int BLANK_CODE = 255;
constexpr uint32_t NO_BREAK_SPACE = 0xA0;

constexpr uint32_t LAST_UNICODE = 0x10FFFF;
constexpr uint32_t FIRST_SURROGATE = 0xD800;
constexpr uint32_t LAST_SURROGATE = 0xDFFF;

// The length of a UTF-8 character that begins with `lead`; 0 for a byte
// that begins none (a continuation byte, or one of F8-FF).
int utf8_length(int lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF8 ? 4 : 0;
}

bool is_continuation(int b) { return (b & 0xC0) == 0x80; }

uint16_t text_unicode(int code) { return code == BLANK_CODE ? NO_BREAK_SPACE : cp437_unicode[code]; }

int text_code(uint32_t unicode) {
    return unicode == NO_BREAK_SPACE ? BLANK_CODE : cp437_from_unicode(unicode);
}

}  // namespace

int cp437_from_unicode(uint32_t unicode) {
    int low = 0, high = cp437_by_unicode_count - 1;
    while (low <= high) {
        int middle = (low + high) / 2;
        uint32_t found = cp437_by_unicode[middle].unicode;
        if (found == unicode) return cp437_by_unicode[middle].code;
        if (found < unicode)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

int utf8_encode(uint16_t unicode, char* out) {
    if (unicode < 0x80) {
        out[0] = static_cast<char>(unicode);
        return 1;
    }
    if (unicode < 0x800) {
        out[0] = static_cast<char>(0xC0 | unicode >> 6);
        out[1] = static_cast<char>(0x80 | (unicode & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | unicode >> 12);
    out[1] = static_cast<char>(0x80 | (unicode >> 6 & 0x3F));
    out[2] = static_cast<char>(0x80 | (unicode & 0x3F));
    return 3;
}

int utf8_decode(const unsigned char* bytes, int available, uint32_t* unicode) {
    int length = utf8_length(bytes[0]);
    if (length == 0) return -1;
    uint32_t value = static_cast<uint32_t>(bytes[0] & (length == 1 ? 0x7F : 0x3F >> (length - 1)));
    for (int i = 1; i < length; i++) {
        if (i >= available) return 0;
        if (!is_continuation(bytes[i])) return -i;
        value = value << 6 | static_cast<uint32_t>(bytes[i] & 0x3F);
    }
    constexpr uint32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < SMALLEST[length] || value > LAST_UNICODE ||
        (value >= FIRST_SURROGATE && value <= LAST_SURROGATE))
        return -length;
    *unicode = value;
    return length;
}

int utf8_of_pc_code(int c, char* out) {
    if (c < FIRST_PC_CHARACTER) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    return utf8_encode(text_unicode(c), out);
}

int pc_code_of_utf8(const unsigned char* bytes, int available, bool ended, int* length) {
    *length = 1;
    if (bytes[0] < FIRST_PC_CHARACTER) return bytes[0];
    uint32_t unicode;
    int n = utf8_decode(bytes, available, &unicode);
    if (n == 0 && !ended) return -1;
    int code = n > 0 ? text_code(unicode) : -1;
    if (code < 0) return bytes[0];
    *length = n;
    return code;
}
