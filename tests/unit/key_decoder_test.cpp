// The key decoder: the bytes a terminal or a pipe sends and the keys they
// make, the same however the bytes are split across reads.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/key_decoder.h"

namespace {

using namespace std::string_literals;

// PC scan codes.
constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
constexpr int F11 = 133, F12 = 134;
constexpr int HOME = 71, UP = 72, PAGE_UP = 73, LEFT = 75, RIGHT = 77, END = 79, DOWN = 80, PAGE_DOWN = 81;
constexpr int INSERT = 82, DELETE = 83, BACK_TAB = 15;
constexpr int NUL_SCAN = 3;
constexpr int ENTER = 13, BACKSPACE = 8, ESCAPE = 27;

// What the decoder made of some bytes: a key, or bytes taken without one.
struct Event {
    KeyDecoded outcome;
    HostKey key;
    bool sixel;
    bool operator==(const Event& other) const {
        return outcome == other.outcome && key.ch == other.key.ch && key.scan == other.key.scan &&
               sixel == other.sixel;
    }
};

Event key(int ch) { return {KEY_DECODED, {ch, 0}, false}; }
Event extended(int scan) { return {KEY_DECODED, {0, scan}, false}; }
Event answer(bool sixel) { return {KEY_DECODED_ATTRIBUTES, {0, 0}, sixel}; }
const Event DROPPED = {KEY_DECODED_NOTHING, {0, 0}, false};
const Event BELL = {KEY_DECODED_REFUSED, {0, 0}, false};

std::ostream& operator<<(std::ostream& out, const Event& e) {
    switch (e.outcome) {
        case KEY_DECODED: return out << "key " << e.key.ch << "/" << e.key.scan;
        case KEY_DECODED_NOTHING: return out << "dropped";
        case KEY_DECODED_ATTRIBUTES: return out << (e.sixel ? "attributes with sixels" : "attributes");
        case KEY_DECODED_REFUSED: return out << "bell";
        case KEY_DECODED_INCOMPLETE: return out << "incomplete";
    }
    return out;
}

struct Rules {
    bool terminal, utf8_typed, utf8_piped;
};
constexpr Rules TERMINAL{true, false, false};
constexpr Rules UTF8_TERMINAL{true, true, false};
constexpr Rules PIPE{false, false, false};
constexpr Rules UTF8_PIPE{false, false, true};

struct Case {
    std::string bytes;
    Rules rules;
    std::vector<Event> events;
    size_t rest = 0;  // bytes of a key that never came whole
};

// The keys of one family of escape sequences, in order.
std::vector<Event> extended_keys(std::initializer_list<int> scans) {
    std::vector<Event> events;
    for (int scan : scans) events.push_back(extended(scan));
    return events;
}

std::vector<Event> keys_of(const std::string& text) {
    std::vector<Event> events;
    for (unsigned char c : text) events.push_back(key(c));
    return events;
}

const Case CASES[] = {
    // xterm's cursor keys and back tab, then the same keys in application mode.
    {"\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F\x1b[Z", TERMINAL,
     extended_keys({UP, DOWN, RIGHT, LEFT, HOME, END, BACK_TAB})},
    {"\x1bOA\x1bOB\x1bOC\x1bOD\x1bOH\x1bOF\x1bOP\x1bOQ\x1bOR\x1bOS", TERMINAL,
     extended_keys({UP, DOWN, RIGHT, LEFT, HOME, END, F1, F2, F3, F4})},
    // vt220 and xterm: ESC [ number ~.
    {"\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[7~\x1b[8~", TERMINAL,
     extended_keys({HOME, INSERT, DELETE, END, PAGE_UP, PAGE_DOWN, HOME, END})},
    {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
     TERMINAL, extended_keys({F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12})},
    // The linux console's F1 to F5.
    {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", TERMINAL, extended_keys({F1, F2, F3, F4, F5})},
    // Shift, Ctrl and Alt are not kept.
    {"\x1b[1;5A\x1b[3;2~\x1b[1;2P\x1b[24;7~", TERMINAL, extended_keys({UP, DELETE, F1, F12})},
    // Sequences that are no key are dropped whole, and the keys after them stay.
    {"\x1b[99~x\x1b[[Fy\x1bOxz\x1b[?25h!",
     TERMINAL,
     {DROPPED, key('x'), DROPPED, key('y'), DROPPED, key('z'), DROPPED, key('!')}},
    // A number too large for any key (4294967298 is 2 once it overflows).
    {"\x1b[4294967298~", TERMINAL, {DROPPED}},
    // A sequence without its final byte is dropped after 32 bytes; the rest
    // are keys.
    {"\x1b[" + std::string(40, '1') + "A", TERMINAL,
     [] {
         std::vector<Event> events{DROPPED};
         for (const Event& e : keys_of(std::string(10, '1') + "A")) events.push_back(e);
         return events;
     }()},
    // One never finished waits.
    {"a\x1b[1;5", TERMINAL, {key('a')}, 5},
    {"\x1bO", TERMINAL, {}, 2},
    // An ESC that nothing follows, or anything but [ or O, is the Escape key.
    {"\x1b", TERMINAL, {key(ESCAPE)}},
    {"\x1bx\x1b\x1b[A", TERMINAL, {key(ESCAPE), key('x'), key(ESCAPE), extended(UP)}},
    // The terminal's Backspace, NUL, control codes.
    {"\x7f\x03\x00"s, TERMINAL, {key(BACKSPACE), key(3), extended(NUL_SCAN)}},
    // Every line end is one Enter, whatever comes between: the line feed
    // of a CR LF is taken as no key.
    {"a\r\nb\n\n\r\r\n",
     TERMINAL,
     {key('a'), key(ENTER), DROPPED, key('b'), key(ENTER), key(ENTER), key(ENTER), key(ENTER), DROPPED}},
    {"\r\x1b[A\n\r\x7f\n",
     TERMINAL,
     {key(ENTER), extended(UP), key(ENTER), key(ENTER), key(BACKSPACE), key(ENTER)}},
    // Typed UTF-8: code page 437 (é is 130, ╔ 201), a bell for what the PC
    // lacks (€, an emoji) and for bytes that are no character (a lead byte
    // without its continuation, a stray continuation byte, an overlong form).
    {"\xc3\xa9\xe2\x95\x94", UTF8_TERMINAL, {key(130), key(201)}},
    {"\xe2\x82\xac\xf0\x9f\x98\x80", UTF8_TERMINAL, {BELL, BELL}},
    {"\xc3"
     "A\xa9\xc0\xaf",
     UTF8_TERMINAL,
     {BELL, key('A'), BELL, BELL}},
    {"\r\xc3\xa9\n", UTF8_TERMINAL, {key(ENTER), key(130), key(ENTER)}},
    {"\xe2\x95", UTF8_TERMINAL, {}, 2},
    // Without a UTF-8 locale the bytes are the characters.
    {"\xc3\xa9", TERMINAL, {key(0xC3), key(0xA9)}},
    // The device attributes answer, with sixels (4) and without; ESC [ c
    // without the ? is no answer.
    {"a\x1b[?62;4;22cb", TERMINAL, {key('a'), answer(true), key('b')}},
    {"\x1b[?64;44;22c\x1b[?4c\x1b[c", TERMINAL, {answer(false), answer(true), DROPPED}},
    // A pipe's bytes are the keys, escape sequences and DEL too.
    {"\x1b[A\x7f\r\nx\xc3\xa9\x00"s,
     PIPE,
     {key(ESCAPE), key('['), key('A'), key(127), key(ENTER), DROPPED, key('x'), key(0xC3), key(0xA9),
      extended(NUL_SCAN)}},
    // Under --utf8 the PC's characters are their codes, anything else its
    // bytes, and a character cut off by the end is its bytes too.
    {"\xc3\xa9\r\n\xe2\x82\xac\xc3",
     UTF8_PIPE,
     {key(130), key(ENTER), DROPPED, key(0xE2), key(0x82), key(0xAC), key(0xC3)}},
};

// Decodes bytes that arrive in `chunks` as a host reads them: after each
// chunk, every key that the bytes so far complete; after the last, what
// they make when nothing more follows. The events, and the bytes left.
struct Decoded {
    std::vector<Event> events;
    size_t rest;
};

Decoded decode_chunks(Rules rules, const std::vector<std::string>& chunks) {
    KeyDecoder decoder{rules.terminal, rules.utf8_typed, rules.utf8_piped, false};
    std::string bytes;
    Decoded decoded;
    auto decode_bytes = [&](bool ended) {
        for (;;) {
            KeyDecoding d = decode_key(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()), ended);
            if (d.outcome == KEY_DECODED_INCOMPLETE) {
                EXPECT_EQ(d.consumed, 0);
                return;
            }
            if (d.consumed <= 0 || static_cast<size_t>(d.consumed) > bytes.size()) {
                ADD_FAILURE() << "consumed " << d.consumed << " of " << bytes.size();
                return;
            }
            bytes.erase(0, static_cast<size_t>(d.consumed));
            decoded.events.push_back(
                Event{d.outcome, d.outcome == KEY_DECODED ? d.key : HostKey{0, 0}, d.sixel});
        }
    };
    for (const std::string& chunk : chunks) {
        bytes += chunk;
        decode_bytes(false);
    }
    decode_bytes(true);
    decoded.rest = bytes.size();
    return decoded;
}

// The bytes of a case as a message shows them: a control or non-ASCII
// byte as its number.
std::string shown(const std::string& bytes) {
    std::string text;
    for (unsigned char c : bytes) {
        if (c >= ' ' && c < 0x7F)
            text += static_cast<char>(c);
        else
            text.append("<").append(std::to_string(c)).append(">");
    }
    return text;
}

void expect_decoded(const Case& c, const std::vector<std::string>& chunks, const std::string& how) {
    Decoded decoded = decode_chunks(c.rules, chunks);
    EXPECT_EQ(decoded.events, c.events) << shown(c.bytes) << how;
    EXPECT_EQ(decoded.rest, c.rest) << shown(c.bytes) << how;
}

}  // namespace

TEST(KeyDecoder, BytesMakeTheirKeys) {
    for (const Case& c : CASES) expect_decoded(c, {c.bytes}, "");
}

TEST(KeyDecoder, KeysAreTheSameHoweverTheBytesAreSplit) {
    for (const Case& c : CASES) {
        for (size_t at = 1; at < c.bytes.size(); at++)
            expect_decoded(c, {c.bytes.substr(0, at), c.bytes.substr(at)}, " split at " + std::to_string(at));
        std::vector<std::string> single_bytes;
        for (char b : c.bytes) single_bytes.push_back(std::string(1, b));
        expect_decoded(c, single_bytes, " a byte at a time");
    }
}

// Only an ESC alone is decided by the time that passes: a sequence once
// begun waits for its end.
TEST(KeyDecoder, TheCallerTimesOnlyALoneEscape) {
    KeyDecoder decoder{true, false, false, false};
    const auto* bytes = reinterpret_cast<const unsigned char*>("\x1b[");
    KeyDecoding alone = decode_key(&decoder, bytes, 1, false);
    EXPECT_EQ(alone.outcome, KEY_DECODED_INCOMPLETE);
    EXPECT_TRUE(alone.lone_escape);
    KeyDecoding begun = decode_key(&decoder, bytes, 2, false);
    EXPECT_EQ(begun.outcome, KEY_DECODED_INCOMPLETE);
    EXPECT_FALSE(begun.lone_escape);
}
