// The keys that input bytes make, as every host layer reads them: a pure
// function of the bytes read so far and a small state, with no input,
// output or system call of its own. At a terminal the escape sequences of
// function and cursor keys become PC scan codes, DEL is Backspace, typed
// UTF-8 becomes the PC's character set and the terminal's answer about
// its device attributes is picked out; from a pipe the bytes themselves
// are the keys (under --utf8, UTF-8 characters the PC has are their
// codes). In both every line end is Enter. A key whose bytes have not all
// arrived is "incomplete" and nothing is taken, so a key reads the same
// however its bytes were split across reads.
#pragma once

#include "host/host_terminal.h"

// The rules the bytes are read by, and what the decoder remembers from
// one key to the next.
struct KeyDecoder {
    bool terminal;      // a terminal's keys; else a pipe's or a file's bytes
    bool utf8_typed;    // at a terminal: typed UTF-8 is the PC's characters
    bool utf8_piped;    // from a pipe: UTF-8 text (--utf8)
    bool after_return;  // the last byte taken was a carriage return
};

enum KeyDecoded {
    KEY_DECODED,             // `key`, made of `consumed` bytes
    KEY_DECODED_NOTHING,     // `consumed` bytes that make no key
    KEY_DECODED_ATTRIBUTES,  // the terminal's answer to a device attributes query, `consumed` bytes
    KEY_DECODED_REFUSED,     // a typed character the PC lacks, `consumed` bytes: the terminal rings the bell
    KEY_DECODED_INCOMPLETE,  // the beginning of a key whose rest has not arrived: nothing consumed
};

struct KeyDecoding {
    KeyDecoded outcome;
    int consumed;
    HostKey key;       // KEY_DECODED
    bool sixel;        // KEY_DECODED_ATTRIBUTES: the terminal shows sixel graphics
    bool lone_escape;  // KEY_DECODED_INCOMPLETE: an ESC alone, the Escape key unless more follows soon
};

// The next key of `bytes` (`length` of them, perhaps none). `ended` says
// that no byte follows these: the input has ended, or the caller's short
// wait after a lone ESC passed. Then a lone ESC is the Escape key, and
// under --utf8 a character cut off by the end of a pipe is its bytes, each
// a key by itself; any other key still incomplete can never be finished.
KeyDecoding decode_key(KeyDecoder* decoder, const unsigned char* bytes, int length, bool ended);
