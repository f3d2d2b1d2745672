// The keyboard buffer of typed-ahead keys: a ring of packed keys, with a
// count of the break keys in it so that the poll, which runs every few
// milliseconds, looks through the keys only when one is there.
#include "host/key_buffer.h"

#include <cstdint>

namespace {

// A key packed as character + 256 * scan code (both 0-255).
using PackedKey = uint16_t;
constexpr int SCAN_SHIFT = 8;
constexpr int BYTE_MASK = 0xFF;
constexpr int RING_MASK = KEY_BUFFER_KEYS - 1;
static_assert((KEY_BUFFER_KEYS & RING_MASK) == 0, "the ring's size is a power of two");

// The ring, its oldest key and how many keys it holds; and how many of
// them are break keys.
PackedKey ring[KEY_BUFFER_KEYS];
int oldest = 0;
int count = 0;
int break_keys = 0;

PackedKey pack(const HostKey& key) {
    return static_cast<PackedKey>((key.ch & BYTE_MASK) | (key.scan & BYTE_MASK) << SCAN_SHIFT);
}

HostKey unpack(PackedKey k) { return HostKey{k & BYTE_MASK, k >> SCAN_SHIFT}; }

bool is_break_key(PackedKey k) { return k == KEY_BUFFER_CTRL_B || k == KEY_BUFFER_CTRL_C; }

PackedKey& slot(int i) { return ring[(oldest + i) & RING_MASK]; }

// Takes out the key at position i, closing the gap from the younger side.
void remove_at(int i) {
    for (int j = i; j < count - 1; ++j) slot(j) = slot(j + 1);
    --count;
}

}  // namespace

bool key_buffer_has_room() { return count < KEY_BUFFER_KEYS; }

void key_buffer_add(const HostKey& key) {
    if (!key_buffer_has_room()) return;
    PackedKey k = pack(key);
    slot(count++) = k;
    if (is_break_key(k)) ++break_keys;
}

bool key_buffer_take(HostKey* key) {
    if (count == 0) return false;
    PackedKey k = slot(0);
    oldest = (oldest + 1) & RING_MASK;
    --count;
    if (is_break_key(k)) --break_keys;
    *key = unpack(k);
    return true;
}

bool key_buffer_take_break_key(HostKey* key) {
    if (break_keys == 0) return false;
    int i = 0;
    while (!is_break_key(slot(i))) ++i;
    PackedKey k = slot(i);
    *key = unpack(k);
    if (k == KEY_BUFFER_CTRL_C) {
        key_buffer_discard();
    } else {
        remove_at(i);
        --break_keys;
    }
    return true;
}

void key_buffer_discard() { oldest = count = break_keys = 0; }
