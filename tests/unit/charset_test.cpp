// UTF-8 text read into the PC's character set: whole characters of code
// page 437 become their codes, anything else is taken a byte at a time as
// a code itself, and every code written as text reads back as itself.
#include <gtest/gtest.h>

#include <cstring>

#include "host/charset.h"

namespace {

struct TextCase {
    const char* bytes;
    bool ended;
    int code;    // -1: wait for more bytes
    int length;  // bytes taken
};

const TextCase TEXT_CASES[] = {
    {"A", false, 'A', 1},
    {"\xc3\xa9", false, 130, 2},      // é
    {"\xe2\x96\x91", false, 176, 3},  // light shade
    {"\xc2\xa0", false, 255, 2},      // no-break space
    {"\xc3", false, -1, 0},           // the rest may still come
    {"\xc3", true, 0xC3, 1},          // cut off by the end
    {"\xf0\x9f\x98", false, -1, 0},
    {"\xf0\x9f\x98", true, 0xF0, 1},
    {"\xe2\x82\xac", false, 0xE2, 1},      // the euro sign: not the PC's
    {"\x9a", false, 0x9A, 1},              // a stray continuation byte
    {"\xc3\x41", false, 0xC3, 1},          // a lead byte without its continuation
    {"\xc0\xaf", false, 0xC0, 1},          // overlong
    {"\xed\xa0\x80", false, 0xED, 1},      // a surrogate
    {"\xf4\x90\x80\x80", false, 0xF4, 1},  // beyond Unicode
    {"\xff", false, 0xFF, 1},              // never a lead byte
};

}  // namespace

TEST(Utf8Text, ReadsWholeCharactersOfThePcAndEveryOtherByteAsItself) {
    for (const TextCase& t : TEXT_CASES) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(t.bytes);
        int length = 0;
        int code = pc_code_of_utf8(bytes, static_cast<int>(std::strlen(t.bytes)), t.ended, &length);
        EXPECT_EQ(code, t.code) << "bytes " << t.bytes;
        if (code >= 0) {
            EXPECT_EQ(length, t.length) << "bytes " << t.bytes;
        }
    }
}

TEST(Utf8Text, EveryCodeWrittenReadsBackAsItself) {
    for (int c = 0; c < 256; ++c) {
        char bytes[UTF8_MAX_BYTES];
        int n = utf8_of_pc_code(c, bytes);
        int length = 0;
        EXPECT_EQ(pc_code_of_utf8(reinterpret_cast<unsigned char*>(bytes), n, true, &length), c);
        EXPECT_EQ(length, n) << "code " << c;
    }
}

// The terminal refuses a malformed character whole: the bytes it took.
TEST(Utf8Decode, TellsHowManyBytesAMalformedCharacterTook) {
    const struct {
        const char* bytes;
        int answer;
    } cases[] = {
        {"\xe2\x82", 0},       // the rest may still come
        {"\x9a", -1},          // a stray continuation byte
        {"\xf8", -1},          // never a lead byte
        {"\xe2\x82\x41", -2},  // the third byte is no continuation
        {"\xc0\xaf", -2},      // overlong
        {"\xe2\x82\xac", 3},   // the euro sign
    };
    for (const auto& t : cases) {
        uint32_t unicode = 0;
        const auto* bytes = reinterpret_cast<const unsigned char*>(t.bytes);
        EXPECT_EQ(utf8_decode(bytes, static_cast<int>(std::strlen(t.bytes)), &unicode), t.answer)
            << "bytes " << t.bytes;
    }
}
