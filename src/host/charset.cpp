// Looking up and encoding the characters of code page 437; the tables
// themselves are generated (charset.h).
#include "host/charset.h"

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
