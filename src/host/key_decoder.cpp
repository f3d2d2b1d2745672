// Decoding input bytes into keys (key_decoder.h), and the rule for a byte
// that is a key by itself that every host layer shares (host_terminal.h).
#include "host/key_decoder.h"

#include "host/charset.h"

namespace {

constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int NUL_KEY_SCAN = 3;        // the PC's NUL key (Ctrl-2): no character, scan 3
constexpr int TERMINAL_ERASE = 127;    // what a terminal's Backspace key sends
constexpr int FIRST_NON_ASCII = 0x80;  // where typed UTF-8 characters begin

// PC scan codes of the extended keys.
constexpr int SCAN_F1 = 59;  // F1 to F10 are 59 to 68
constexpr int SCAN_F6 = 64;
constexpr int SCAN_F11 = 133;
constexpr int SCAN_F12 = 134;
constexpr int SCAN_HOME = 71;
constexpr int SCAN_UP = 72;
constexpr int SCAN_PAGE_UP = 73;
constexpr int SCAN_LEFT = 75;
constexpr int SCAN_RIGHT = 77;
constexpr int SCAN_END = 79;
constexpr int SCAN_DOWN = 80;
constexpr int SCAN_PAGE_DOWN = 81;
constexpr int SCAN_INSERT = 82;
constexpr int SCAN_DELETE = 83;
constexpr int SCAN_BACK_TAB = 15;

// A control sequence without its final byte after this many bytes is no
// key; it is dropped rather than waited on for ever.
constexpr int LONGEST_SEQUENCE = 32;
// A number in a sequence stops growing here, so a long run of digits
// cannot overflow it; no key or attribute has a number this large.
constexpr int LARGEST_NUMBER = 1000;
// The terminal's device attributes report ends in this letter; among the
// attributes, this number says the terminal shows sixel graphics.
constexpr int DEVICE_ATTRIBUTES_FINAL = 'c';
constexpr int SIXEL_ATTRIBUTE = 4;

KeyDecoding key_of(int consumed, int ch, int scan) {
    return {KEY_DECODED, consumed, {ch, scan}, false, false};
}

KeyDecoding no_key(KeyDecoded outcome, int consumed) { return {outcome, consumed, {0, 0}, false, false}; }

KeyDecoding incomplete() { return no_key(KEY_DECODED_INCOMPLETE, 0); }

int add_digit(int number, int digit) {
    return number < LARGEST_NUMBER ? number * 10 + (digit - '0') : number;
}

bool is_digit(int b) { return b >= '0' && b <= '9'; }

bool is_final_byte(int b) { return b >= 0x40 && b <= 0x7E; }

// The scan code of a key ending in a letter: ESC [ x, ESC O x, or with
// parameters such as ESC [ 1 ; 5 x (the modifiers are not kept).
int scan_of_letter(int final) {
    switch (final) {
        case 'A': return SCAN_UP;
        case 'B': return SCAN_DOWN;
        case 'C': return SCAN_RIGHT;
        case 'D': return SCAN_LEFT;
        case 'H': return SCAN_HOME;
        case 'F': return SCAN_END;
        case 'P': return SCAN_F1;
        case 'Q': return SCAN_F1 + 1;
        case 'R': return SCAN_F1 + 2;
        case 'S': return SCAN_F1 + 3;
        case 'Z': return SCAN_BACK_TAB;
        default: return 0;
    }
}

// The scan code of a key of the form ESC [ number ~ (xterm, vt220, linux).
int scan_of_number(int number) {
    switch (number) {
        case 1:
        case 7: return SCAN_HOME;
        case 2: return SCAN_INSERT;
        case 3: return SCAN_DELETE;
        case 4:
        case 8: return SCAN_END;
        case 5: return SCAN_PAGE_UP;
        case 6: return SCAN_PAGE_DOWN;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: return SCAN_F1 + number - 11;
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: return SCAN_F6 + number - 17;
        case 23: return SCAN_F11;
        case 24: return SCAN_F12;
        default: return 0;
    }
}

// A whole sequence of `length` bytes: the extended key `scan`, or nothing
// when it is 0 (a sequence that is no key).
KeyDecoding sequence(int length, int scan) {
    return scan == 0 ? no_key(KEY_DECODED_NOTHING, length) : key_of(length, 0, scan);
}

// The terminal's answer to a device attributes query, ESC [ ? n ; n ... c,
// its final byte at `end`: attribute 4 is sixel graphics.
KeyDecoding device_attributes(const unsigned char* bytes, int end) {
    KeyDecoding answer = no_key(KEY_DECODED_ATTRIBUTES, end + 1);
    int number = 0;
    for (int at = 3; at <= end; at++) {
        int b = at < end ? bytes[at] : ';';
        if (is_digit(b)) {
            number = add_digit(number, b);
            continue;
        }
        if (number == SIXEL_ATTRIBUTE) answer.sixel = true;
        number = 0;
    }
    return answer;
}

// The control sequence after ESC [.
KeyDecoding control_sequence(const unsigned char* bytes, int length) {
    if (length < 3) return incomplete();
    if (bytes[2] == '[') {  // the linux console's F1 to F5: ESC [ [ A to E
        if (length < 4) return incomplete();
        int letter = bytes[3];
        return sequence(4, letter >= 'A' && letter <= 'E' ? SCAN_F1 + letter - 'A' : 0);
    }
    int number = 0;
    bool in_first_number = true;
    for (int at = 2; at < LONGEST_SEQUENCE; at++) {
        if (at >= length) return incomplete();
        int b = bytes[at];
        if (is_final_byte(b)) {
            if (b == DEVICE_ATTRIBUTES_FINAL && bytes[2] == '?') return device_attributes(bytes, at);
            return sequence(at + 1, b == '~' ? scan_of_number(number) : scan_of_letter(b));
        }
        if (is_digit(b) && in_first_number)
            number = add_digit(number, b);
        else
            in_first_number = false;
    }
    return sequence(LONGEST_SEQUENCE, 0);
}

// A key that begins with ESC. An ESC followed by anything but [ or O is the
// Escape key, and so is one that nothing follows.
KeyDecoding escape(const unsigned char* bytes, int length, bool ended) {
    if (length < 2) {
        if (ended) return key_of(1, KEY_ESCAPE, 0);
        KeyDecoding alone = incomplete();
        alone.lone_escape = true;
        return alone;
    }
    if (bytes[1] == '[') return control_sequence(bytes, length);
    if (bytes[1] == 'O') return length < 3 ? incomplete() : sequence(3, scan_of_letter(bytes[2]));
    return key_of(1, KEY_ESCAPE, 0);
}

// A UTF-8 character typed at a UTF-8 terminal, as its code page 437 code.
// A malformed one (a stray continuation byte, a lead byte not followed by
// its continuations, an overlong form) is refused like a character the PC
// lacks.
KeyDecoding typed_utf8(const unsigned char* bytes, int length) {
    uint32_t unicode;
    int n = utf8_decode(bytes, length, &unicode);
    if (n == 0) return incomplete();
    if (n < 0) return no_key(KEY_DECODED_REFUSED, -n);
    int code = cp437_from_unicode(unicode);
    return code < 0 ? no_key(KEY_DECODED_REFUSED, n) : key_of(n, code, 0);
}

// A byte that is a key by itself, at a terminal and from a pipe alike.
KeyDecoding plain_byte(KeyDecoder* decoder, int b) {
    HostKey key;
    if (!key_of_plain_byte(b, &decoder->after_return, &key)) return no_key(KEY_DECODED_NOTHING, 1);
    return key_of(1, key.ch, key.scan);
}

// Bytes taken that were no plain byte: a line feed after them is Enter.
KeyDecoding not_plain(KeyDecoder* decoder, KeyDecoding decoded) {
    if (decoded.consumed > 0) decoder->after_return = false;
    return decoded;
}

KeyDecoding terminal_key(KeyDecoder* decoder, const unsigned char* bytes, int length, bool ended) {
    int b = bytes[0];
    if (b == KEY_ESCAPE) return not_plain(decoder, escape(bytes, length, ended));
    if (b >= FIRST_NON_ASCII && decoder->utf8_typed) return not_plain(decoder, typed_utf8(bytes, length));
    if (b == TERMINAL_ERASE) return not_plain(decoder, key_of(1, KEY_BACKSPACE, 0));
    return plain_byte(decoder, b);
}

// Piped input under --utf8: a UTF-8 character of the PC's character set is
// its code, taken whole once the rest of its bytes have arrived; any other
// byte is a key by itself, as without the option.
KeyDecoding piped_key(KeyDecoder* decoder, const unsigned char* bytes, int length, bool ended) {
    if (!decoder->utf8_piped) return plain_byte(decoder, bytes[0]);
    int n;
    int code = pc_code_of_utf8(bytes, length, ended, &n);
    if (code < 0) return incomplete();
    if (n == 1) return plain_byte(decoder, bytes[0]);
    return not_plain(decoder, key_of(n, code, 0));
}

}  // namespace

KeyDecoding decode_key(KeyDecoder* decoder, const unsigned char* bytes, int length, bool ended) {
    if (length == 0) return incomplete();
    return decoder->terminal ? terminal_key(decoder, bytes, length, ended)
                             : piped_key(decoder, bytes, length, ended);
}

bool key_of_plain_byte(int b, bool* after_return, HostKey* key) {
    bool follows_return = *after_return;
    *after_return = b == '\r';
    if (b == '\n' && follows_return) return false;
    key->scan = 0;
    if (b == '\r' || b == '\n')
        key->ch = KEY_ENTER;
    else if (b == 0) {
        key->ch = 0;
        key->scan = NUL_KEY_SCAN;
    } else
        key->ch = b;
    return true;
}
