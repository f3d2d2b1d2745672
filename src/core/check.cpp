// The debug checks' report and the heap check run after every collection.
#include "core/check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/errors.h"
#include "core/memory_map.h"
#include "core/store.h"

void check_failed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "quirn: check failed: %s (%s:%d)", what, file, line);
    // Naming the form needs no allocation: its function's print name. The
    // accessors check the nodes they read, so a broken node on the way
    // fails a check again: that report then goes without the name.
    static bool naming_form;
    Ref form = current_form();
    if (!naming_form && is_cons(form) && is_symbol(car(form))) {
        naming_form = true;
        std::fprintf(stderr, " in (%s ...)", string_text(symbol_pname(car(form))));
    }
    std::fputc('\n', stderr);
    std::abort();
}

// How many nodes own each block handle, counted afresh by every heap check.
// Host memory kept between checks.
static uint8_t* handle_owners;
static uint32_t handle_owners_size;

static bool count_handle_owners(uint32_t limit) {
    if (limit > handle_owners_size) {
        uint8_t* p = static_cast<uint8_t*>(std::realloc(handle_owners, limit));
        if (!p) return false;
        handle_owners = p;
        handle_owners_size = limit;
    }
    std::memset(handle_owners, 0, limit);
    return true;
}

// Checks one node's owned block, adding its bytes to *bytes.
static const char* check_owned_block(Ref r, const Node* n, int64_t* bytes) {
    uint32_t h = n->first;
    switch (n->type) {
        case STRING:
            if (h == 0) return nullptr;  // its text is being obtained (a collection may come first)
            break;
        case ARRAY:
        case OBJECT:
            if (h == 0) return n->second == 0 ? nullptr : "a vector node has no element block";
            *bytes += static_cast<int64_t>(n->second) * 4;
            break;
        case FILE_NODE:
            if (h == 0) return nullptr;  // a closed file
            break;
        default: return nullptr;
    }
    if (h >= block_handle_limit() || block_table[h] == nullptr) return "a node owns a released block handle";
    if (handle_owners[h]++ != 0) return "two nodes own one block";
    if (n->type == STRING) {
        size_t measured = std::strlen(string_text(r));
        if (measured != static_cast<size_t>(string_length(r)))
            return "a string's kept length differs from its text";
        if (!string_is_static(r)) *bytes += static_cast<int64_t>(measured) + 1;
    }
    return nullptr;
}

static const char* check_free_list() {
    int32_t listed = 0;
    for (Ref r = free_list; r != NIL; r = node_at(r)->second) {
        if (node_type(r) != FREE) return "a node on the free list is not FREE";
        if (++listed > store.free_nodes) return "the free list is longer than the free count";
    }
    return listed == store.free_nodes ? nullptr : "the free list is shorter than the free count";
}

const char* find_heap_fault() {
    if (nodes_poked) return nullptr;
    if (const char* fault = check_free_list()) return fault;
    uint32_t limit = block_handle_limit();
    if (!count_handle_owners(limit)) return nullptr;  // no host memory to check with: skip
    int64_t bytes = evstack_bytes() + trace_stack_bytes();
    int32_t nodes = 0, free_seen = 0;
    for (Ref seg = segment_list; seg != NIL; seg = segment_link(seg)) {
        int count = segment_count(seg);
        nodes += count;
        bytes += count * 10 + static_cast<int64_t>(SEGMENT_HEADER);
        for (int i = 0; i < count; ++i) {
            Ref r = segment_node(seg, i);
            const Node* n = node_at(r);
            if (n->flags != 0) return "a node keeps a collector flag";
            if (n->type == FREE) ++free_seen;
            if (const char* fault = check_owned_block(r, n, &bytes)) return fault;
        }
    }
    if (free_seen != store.free_nodes) return "a FREE node is off the free list";
    if (nodes != store.total_nodes) return "the node total differs from a recount";
    for (uint32_t h = 1; h < limit; ++h) {
        if (block_table[h] == nullptr) continue;
        if (handle_owners[h] == 0) return "a live block handle has no owner";
        if (node_at(block_records[h].owner)->first != h) return "a block's record names another owner";
    }
    if (bytes != store.total_bytes) return "the byte total differs from a recount";
    return nullptr;
}
