// The cache of class-chain lookups: what the walk from a class up its
// superclass chain found for a symbol (a variable's place, a message's
// entry), kept in a small fixed table until the class epoch moves
// (core/node.h). The stores that move it are listed in class_cache.cpp.
#pragma once

#include <cstdint>

#include "core/check.h"
#include "core/node.h"

// Where a class chain holds a variable. As the cache keeps it, for any
// instance of the class: element > 0 names the instance variable's element
// (whether the instance has it is the asker's to see), else cell is the
// class variable's cell, or null when no class on the chain has the name.
struct VariablePlace {
    int element;
    Ref* cell;
};

// Where a class chain holds a message: the entry (selector . method), or
// NIL, and the class whose MESSAGES hold it. The method is read from the
// entry at each send, so that it is always the entry's own.
struct MessagePlace {
    Ref entry;
    Ref method_class;
};

// A direct-mapped table of 2^BITS finds, each under its key (class,
// symbol) and the epoch it was made in. Entries hold references that are
// not roots: every collection moves the epoch, so no entry outlives its
// nodes' lives.
template <typename Found, int BITS>
struct ClassCache {
    struct Entry {
        uint64_t epoch;  // 0: empty, since the epoch starts at 1
        Ref cls;
        Ref sym;
        Found found;
    };
    Entry entries[1 << BITS];

    Entry& entry_for(Ref cls, Ref sym) {
        // Multiplicative hashing of each reference by its own odd constant
        // (nodes lie ten bytes apart): the sum's top bits mix all of both.
        uint32_t h = cls * 0x9E3779B1u + sym * 0x85EBCA77u;
        return entries[h >> (32 - BITS)];
    }
    // The find kept for (cls, sym) in this epoch, or null.
    const Found* find(Ref cls, Ref sym) {
        Entry& e = entry_for(cls, sym);
        return e.epoch == class_epoch && e.cls == cls && e.sym == sym ? &e.found : nullptr;
    }
    void keep(Ref cls, Ref sym, const Found& found) {
        entry_for(cls, sym) = Entry{class_epoch, cls, sym, found};
    }
};

// Table sizes: a program's working set of (class, name) pairs is a few
// dozen at most. The tables are small also because a page more of static
// data is a page less under a memory limit: once EXPAND has taken what the
// limit leaves, small host requests live on the slack of the pages already
// mapped (tests/terminal/test_memory_limit.py). The small-limits build
// makes two entries of each, so that finds evict each other all the time.
constexpr int VARIABLE_CACHE_BITS = small_limits ? 1 : 6;
constexpr int MESSAGE_CACHE_BITS = small_limits ? 1 : 5;

// The two tables, globals of this module (no GC roots: see above).
extern ClassCache<VariablePlace, VARIABLE_CACHE_BITS> variable_cache;
extern ClassCache<MessagePlace, MESSAGE_CACHE_BITS> message_cache;
