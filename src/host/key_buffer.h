// The keyboard buffer: keys that arrived before the program asked for
// them, kept in the order they were typed, as a PC's keyboard buffer keeps
// keys typed ahead. The break-key poll takes every waiting key into it and
// acts on Ctrl-B and Ctrl-C; the line editor and GET-KEY take the other keys
// from it before asking the host for more. Shared by every host layer.
#pragma once

#include "core/check.h"
#include "host/host_terminal.h"

// Room for a pasted megabyte of text, one key per byte. When the buffer is
// full the host stops taking input until the program reads some: the
// terminal (or the page's key ring) holds the rest meanwhile.
constexpr int KEY_BUFFER_KEYS = small_limits ? 4 : 1 << 20;

// The break keys the poll acts on wherever they stand among the keys.
constexpr int KEY_BUFFER_CTRL_B = 2;
constexpr int KEY_BUFFER_CTRL_C = 3;

bool key_buffer_has_room();
// Appends a key; does nothing when the buffer is full.
void key_buffer_add(const HostKey& key);
// The oldest key, taken out of the buffer; false when it is empty.
bool key_buffer_take(HostKey* key);
// The first break key in the buffer, taken out of it: Ctrl-C (an abort)
// also throws away every other key waiting, Ctrl-B (a pause) leaves them
// in order for the break loop to read. False when no break key waits.
bool key_buffer_take_break_key(HostKey* key);
// Throws away every key waiting.
void key_buffer_discard();
