// The node store: the arena that gives every node a segment:offset address,
// segments and the free list, the constructors, the owned-block table, the
// byte accounting that MEM reports, and the EvalStack.
#include "core/store.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>

#include "core/context.h"
#include "core/errors.h"
#include "core/gc.h"
#include "core/hooks.h"
#include "core/host_memory.h"
#include "core/memory_map.h"
#include "core/symbols.h"

// ---- Globals of the store -------------------------------------------------
static bool arena_reserved;
// Reserved whole, so that every Ref can be read; else slot 0 and each
// segment's slot are mapped on their own.
static bool arena_whole;
StoreStats store;
Ref free_list;       // first FREE node, chained through the second fields
Ref segment_list;    // newest segment's header address
void** block_table;  // owned blocks by handle; slot 0 unused
// Moved by every store a class-chain lookup could see (core/node.h), at
// every collection and at each start of a store; never 0, which marks an
// empty entry of the lookup cache (eval/class_cache.h). 64 bits never wrap.
uint64_t class_epoch = 1;
BlockRecord* block_records;

static uint16_t next_segment_number = ARENA_FIRST_SEGMENT;

// Handles of the block table: slots in use run up to block_handles_used;
// freed slots are kept on a stack for reuse. Both tables start with this
// many entries and double from there.
constexpr uint32_t HANDLE_TABLE_FIRST_ENTRIES = small_limits ? 2 : 1024;
static uint32_t block_capacity;
uint32_t block_handles_used = 1;
static uint32_t* free_handles;
static uint32_t free_handle_count, free_handle_capacity;

// EvalStack: the addresses of protected Ref variables and the overflow
// report's reserve. GC roots. The default size lives here; a larger one is
// obtained from the host by size_eval_stack and kept for the whole run.
static Ref* default_evstack[EVSTACK_RESERVE + EVSTACK_ENTRIES];
static Ref** evstack_storage = default_evstack;
int32_t evstack_entries = EVSTACK_ENTRIES;
// Empty from the start, not only from init_node_store on: the start-up
// frame, pushed before the store exists, records this top, and a failure
// while the store is set up unwinds to it.
Ref** evstack_base = default_evstack;
Ref** evstack_limit = default_evstack + EVSTACK_RESERVE;
Ref** evstack_end = default_evstack + EVSTACK_RESERVE + EVSTACK_ENTRIES;
Ref** evstack_top = evstack_end;

constexpr size_t SLOT_BYTES = size_t{1} << 16;
constexpr size_t PAGE_BYTES = 4096;

// ---- Arena and segments ---------------------------------------------------

void fail_start_for_memory() {
    std::fputs("insufficient memory\n", stdout);
    wrap_up_with(EXIT_FATAL);  // a start-up that failed is no normal end
}

void* obtain_startup_memory(size_t count, size_t size) {
    void* p = host_calloc(count, size);
    if (!p) fail_start_for_memory();
    return p;
}

#ifdef QUIRN_ARENA_WINDOW
// The web build's window is the bottom of the module's memory (core/node.h),
// there when the link placed the module's own data above it.
extern "C" char __global_base;
static bool reserve_whole_arena() {
    return reinterpret_cast<uintptr_t>(&__global_base) >= ARENA_WINDOW_BYTES;
}

static bool map_arena_part(uint8_t*, size_t) { return false; }
#else
// The arena reserved whole: every Ref, and a guard slot for a node that
// begins in the last bytes.
constexpr size_t WHOLE_ARENA_BYTES = static_cast<size_t>(ARENA_BYTES) + SLOT_BYTES;
constexpr int ARENA_MAP_FLAGS = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;

// Maps bytes at an address of the arena, or answers false. The native arena
// must get its fixed address exactly: a kernel that takes
// MAP_FIXED_NOREPLACE only as a hint may place it elsewhere.
static bool map_arena_at(uint8_t* want, size_t bytes, int protection) {
    void* p = mmap(want, bytes, protection, ARENA_MAP_FLAGS | MAP_FIXED_NOREPLACE, -1, 0);
    if (p == MAP_FAILED) return false;
    if (p != want) {
        munmap(p, bytes);
        return false;
    }
    return true;
}

static bool reserve_whole_arena() { return map_arena_at(arena_address(NIL), WHOLE_ARENA_BYTES, PROT_READ); }

static bool map_arena_part(uint8_t* at, size_t bytes) { return map_arena_at(at, bytes, PROT_READ); }
#endif

// Gives the "node" at NIL the collector's mark, while its page is briefly
// writable: the marker then passes NIL by its flag, as it passes a node
// marked before, without comparing every reference with NIL first. No
// program sees it (PEEK reads segment 0 from the emulated memory, and only
// the collector reads NIL's flags), and NIL stays FREE with two NIL fields.
// The web build's memory has no protection: there the two calls do nothing
// and succeed.
static bool mark_nil_node() {
    uint8_t* page = arena_address(NIL);
    if (mprotect(page, PAGE_BYTES, PROT_READ | PROT_WRITE) != 0) return false;
    node_at(NIL)->flags = NODE_MARK;
    return mprotect(page, PAGE_BYTES, PROT_READ) == 0;
}

// The arena reserved whole, readable and zero-filled (a memory limit may
// refuse it: then slot 0 alone); a segment's slot is made writable when
// the segment is added. Slot 0 holds the "node" at NIL: readable zeros
// but for its mark (mark_nil_node), never writable.
static void reserve_arena() {
    arena_whole = reserve_whole_arena();
    if (!arena_whole && !map_arena_part(arena_address(NIL), SLOT_BYTES)) fail_start_for_memory();
    if (!mark_nil_node()) fail_start_for_memory();
    arena_reserved = true;
}

bool arena_covers_every_ref() { return arena_whole; }

// Makes the pages of a new segment's slot that its nodes use writable: in
// the whole arena by a change of protection, else by mapping them.
static bool open_segment_pages(Ref seg, size_t bytes) {
    if (host_request_refused()) return false;
    bytes = (bytes + PAGE_BYTES - 1) / PAGE_BYTES * PAGE_BYTES;
    if (arena_whole) return mprotect(arena_address(seg), bytes, PROT_READ | PROT_WRITE) == 0;
#ifdef QUIRN_ARENA_WINDOW
    return false;
#else
    return map_arena_at(arena_address(seg), bytes, PROT_READ | PROT_WRITE);
#endif
}

static void write_segment_header(Ref seg, int16_t count, Ref link) {
    std::memcpy(arena_address(seg), &count, sizeof count);
    std::memcpy(arena_address(seg) + 2, &link, sizeof link);
}

bool add_node_segment() {
    int n = store.nodes_per_segment;
    if (n <= 0 || n > MAX_SEGMENT_NODES) return false;
    if (next_segment_number > ARENA_LAST_SEGMENT) return false;
    if (store.segments == INT16_MAX) return false;  // MEM counts segments in 16 bits
    Ref seg = static_cast<Ref>(next_segment_number) << 16;
    int32_t bytes = n * 10 + static_cast<int32_t>(SEGMENT_HEADER);
    if (store.total_bytes > INT32_MAX - bytes) return false;  // and its bytes in 32
    if (!open_segment_pages(seg, static_cast<size_t>(bytes))) return false;
    ++next_segment_number;
    write_segment_header(seg, static_cast<int16_t>(n), segment_list);
    segment_list = seg;
    for (int i = 0; i < n; ++i) {
        Ref r = segment_node(seg, i);
        node_at(r)->second = free_list;
        free_list = r;
    }
    store.total_bytes += bytes;
    store.total_nodes += n;
    store.free_nodes += n;
    ++store.segments;
    return true;
}

bool is_node_address(Ref r) {
    uint16_t segment = static_cast<uint16_t>(r >> 16);
    if (segment < ARENA_FIRST_SEGMENT || segment >= next_segment_number) return false;
    uint32_t at = (r & 0xFFFF) - SEGMENT_HEADER;  // wraps for an offset inside the header
    if (at % sizeof(Node) != 0) return false;
    return at / sizeof(Node) < static_cast<uint32_t>(segment_count(r & 0xFFFF0000u));
}

void checked_node_write(Ref r, NodeField field, uint32_t v) {
    if (!is_node_address(r)) fail_at_form("bad node type");
    if (node_type(r) == FREE) forget_free_list();
    if (field == FIRST_FIELD)
        node_at(r)->first = v;
    else
        node_at(r)->second = v;
}

void forget_free_list() {
    free_list = NIL;
    store.free_nodes = 0;
}

uint32_t segment_bytes(uint16_t segment) {
    if (segment < ARENA_FIRST_SEGMENT || segment >= next_segment_number) return 0;
    return static_cast<uint32_t>(segment_count(static_cast<Ref>(segment) << 16)) * 10 + SEGMENT_HEADER;
}

void init_node_store() {
    if (!arena_reserved) reserve_arena();
    move_class_epoch();  // a new store's nodes reuse the old one's addresses
    store = StoreStats{2000, 0, 0, 0, 0, 0};
    free_list = NIL;
    segment_list = NIL;
    environment = NIL;
    s_obarray = NIL;
    initial_obarray = NIL;
    evstack_base = evstack_storage;
    evstack_close_reserve();
    evstack_end = evstack_limit + evstack_entries;
    evstack_top = evstack_end;
    store.total_bytes += evstack_bytes() + trace_stack_bytes();  // both stacks, as MEM counts them
}

void size_eval_stack(int32_t entries) {
    QUIRN_ASSERT(entries >= EVSTACK_ENTRIES && entries <= EVSTACK_MAX_ENTRIES && evstack_top == evstack_end);
    if (entries == evstack_entries) return;
    size_t count = static_cast<size_t>(EVSTACK_RESERVE) + static_cast<size_t>(entries);
    Ref** storage = static_cast<Ref**>(obtain_startup_memory(count, sizeof(Ref*)));
    evstack_storage = storage;
    evstack_entries = entries;
    evstack_base = storage;
    evstack_close_reserve();
    evstack_end = evstack_limit + entries;
    evstack_top = evstack_end;
}

[[noreturn]] void evstack_overflow() {
    // An overflow while the last one is being reported: give up the report.
    if (evstack_limit == evstack_base) signal_error(nullptr, NIL);
    evstack_limit = evstack_base;
    fail_no_break("evaulation stack overflow");
}

// ---- Owned blocks ---------------------------------------------------------

// Makes room for one more handle in the table and in the records beside it.
static bool grow_block_table() {
    uint32_t cap = block_capacity ? block_capacity * 2 : HANDLE_TABLE_FIRST_ENTRIES;
    // The records grow first: a table that then cannot grow keeps its old
    // capacity, for which the records are large enough either way.
    BlockRecord* records = static_cast<BlockRecord*>(host_realloc(block_records, cap * sizeof *records));
    if (!records) return false;
    block_records = records;
    void** t = static_cast<void**>(host_realloc(block_table, cap * sizeof *t));
    if (!t) return false;
    if (block_capacity == 0) t[0] = nullptr;  // handle 0: no block (a closed file)
    block_table = t;
    block_capacity = cap;
    return true;
}

// A handle for a new block that node owner owns, or 0 when the table
// cannot grow. The size is the record's element count or text length.
static uint32_t new_block_handle(void* block, Ref owner, BlockKind kind, int size = 0) {
    uint32_t h;
    if (free_handle_count > 0) {
        h = free_handles[--free_handle_count];
    } else {
        if (block_handles_used >= block_capacity && !grow_block_table()) return 0;
        h = block_handles_used++;
    }
    block_table[h] = block;
    block_records[h] = BlockRecord{owner, {static_cast<uint16_t>(size)}, kind};
    return h;
}

uint32_t block_handle_limit() { return block_handles_used; }

static void release_block_handle(uint32_t h) {
    block_table[h] = nullptr;
    block_records[h].owner = NO_OWNER;
    if (free_handle_count == free_handle_capacity) {
        uint32_t cap = free_handle_capacity ? free_handle_capacity * 2 : HANDLE_TABLE_FIRST_ENTRIES;
        uint32_t* t = static_cast<uint32_t*>(host_realloc(free_handles, cap * sizeof *t));
        if (!t) return;  // the slot is simply not reused
        free_handles = t;
        free_handle_capacity = cap;
    }
    free_handles[free_handle_count++] = h;
}

// Obtains a block and its handle, or 0 when either cannot be had.
static uint32_t obtain_block(size_t bytes, bool zeroed, Ref owner, BlockKind kind, int size) {
    void* p = zeroed ? host_calloc(1, bytes) : host_malloc(bytes);
    if (!p) return 0;
    uint32_t h = new_block_handle(p, owner, kind, size);
    if (!h) std::free(p);
    return h;
}

// Takes a stream's handle back and closes the stream.
static int close_stream_block(uint32_t h) {
    FileStream* fs = static_cast<FileStream*>(block_table[h]);
    release_block_handle(h);
    return hooks.close_file_stream(fs);
}

void release_owned_block(uint32_t h) {
    switch (block_records[h].kind) {
        case BLOCK_TEXT:
            store.total_bytes -= block_records[h].text_length + 1;
            std::free(block_table[h]);
            break;
        case BLOCK_ELEMENTS:
            store.total_bytes -= block_records[h].elements * 4;
            std::free(block_table[h]);
            break;
        case BLOCK_STREAM:
            // Nothing holds the file any more, so no program can be told.
            if (int error = close_stream_block(h)) hooks.report_lost_output("dropped file", error);
            return;
        default: break;  // constant text: only the handle goes
    }
    release_block_handle(h);
}

void release_blocks_of_free_nodes() {
    for (uint32_t h = 1; h < block_handles_used; ++h)
        if (block_table[h] != nullptr && node_type(block_records[h].owner) == FREE) release_owned_block(h);
}

char no_text[1];

// ---- Nodes ----------------------------------------------------------------

// The collection an allocation runs when the free list is empty. In the
// GC-stress build every allocation collects (without growing the store, so
// the growth rule stays that of a normal run).
static void collect_before_allocating() {
    if (gc_stress) collect_garbage();
    if (free_list == NIL) collect_on_demand();
}

Ref alloc_node_collecting(uint8_t type) {
    collect_before_allocating();
    if (free_list == NIL) fail_no_break("insufficient node space");
    return take_free_node(type);
}

Ref make_cons_collecting(Ref a, Ref d) {
    RootFrame roots = open_root_frame();
    roots.keep(a, d);
    collect_before_allocating();
    roots.close();
    if (free_list == NIL) fail_no_break("insufficient node space");
    return fill_cons(take_free_node(CONS), a, d);
}

Ref make_flonum(double v) {
    Ref r = alloc_node(FLONUM);
    std::memcpy(&node_at(r)->first, &v, sizeof v);
    return r;
}

// String space for string s's text of n characters and its NUL, as a block
// handle whose record keeps n as the text's length; tries a collection once
// before it fails.
static uint32_t obtain_string_space(Ref s, int n) {
    bool fits = n >= 0 && n + 1 <= MAX_STRING_SPACE;
    uint32_t h = fits ? obtain_block(static_cast<size_t>(n) + 1, false, s, BLOCK_TEXT, n) : 0;
    if (!h) {
        collect_on_demand();
        h = fits ? obtain_block(static_cast<size_t>(n) + 1, false, s, BLOCK_TEXT, n) : 0;
        if (!h) fail_at_form("insufficient string space");
    }
    store.total_bytes += n + 1;
    return h;
}

static Ref string_node_with_space(int len) {
    Ref s = alloc_node(STRING);
    RootFrame roots = open_root_frame();
    roots.keep(s);
    uint32_t h = obtain_string_space(s, len);
    static_cast<char*>(block_table[h])[0] = '\0';
    node_at(s)->first = h;
    roots.close();
    return s;
}

// A new string of the len characters at text, none of them NUL. String
// space is counted as the text's length plus 1 both when taken and when the
// sweep gives it back.
static Ref copy_into_string(const char* text, int len) {
    Ref s = string_node_with_space(len);
    char* dst = string_text(s);
    std::memcpy(dst, text, static_cast<size_t>(len));
    dst[len] = '\0';
    return s;
}

// The text ends at its first NUL within len.
Ref make_string_n(const char* text, int len) {
    return copy_into_string(text, static_cast<int>(strnlen(text, static_cast<size_t>(len))));
}

Ref make_string(const char* text) { return copy_into_string(text, static_cast<int>(std::strlen(text))); }

Ref make_string_buffer(int len) { return string_node_with_space(len); }

Ref make_static_string(const char* text) {
    Ref s = alloc_node(STRING);
    // Constant texts are the names the interpreter itself enters: short.
    size_t length = std::strlen(text);
    QUIRN_ASSERT(length < MAX_STRING_SPACE);
    uint32_t h = new_block_handle(const_cast<char*>(text), s, BLOCK_CONSTANT_TEXT, static_cast<int>(length));
    if (!h) fail_at_form("insufficient string space");
    node_at(s)->first = h;
    node_at(s)->second = 1;
    return s;
}

Ref make_symbol_node(const char* name, bool constant) {
    RootFrame roots = open_root_frame();
    Ref sym, cell;
    roots.protect(sym, cell);
    sym = alloc_node(SYMBOL);
    cell = make_cons(NIL, NIL);
    node_at(sym)->first = cell;
    Ref pname = constant ? make_static_string(name) : make_string(name);
    set_car(cell, pname);
    roots.close();
    return sym;
}

Ref make_builtin(uint32_t entry_index, uint8_t type) {
    Ref r = alloc_node(type);
    node_at(r)->first = entry_index;
    return r;
}

Ref make_stream(FileStream* stream) {
    Ref f = alloc_node(FILE_NODE);
    if (stream) attach_file_stream(f, stream);
    return f;
}

void attach_file_stream(Ref f, FileStream* fs) {
    uint32_t h = new_block_handle(fs, f, BLOCK_STREAM);
    if (!h) {
        hooks.close_file_stream(fs);
        fail_at_form("insufficient memory");
    }
    node_at(f)->first = h;
    node_at(f)->second = 0;
}

int close_file_node(Ref f) {
    uint32_t h = nodes_poked ? owned_handle(f, BLOCK_STREAM) : node_at(f)->first;
    if (!h) return 0;
    node_at(f)->first = 0;
    return close_stream_block(h);
}

static uint32_t obtain_vector_block(Ref v, int n) {
    if (n < 0 || n > MAX_VECTOR_ELEMENTS) return 0;
    return obtain_block(static_cast<size_t>(n) * sizeof(Ref), true, v, BLOCK_ELEMENTS, n);
}

Ref make_array(int n) {
    Ref v = alloc_node(ARRAY);
    if (n == 0) return v;
    RootFrame roots = open_root_frame();
    roots.keep(v);
    uint32_t h = obtain_vector_block(v, n);
    if (!h) {
        collect_on_demand();
        h = obtain_vector_block(v, n);
        if (!h) fail_at_form("insufficient vector space");
    }
    node_at(v)->first = h;
    node_at(v)->second = static_cast<uint32_t>(n);
    store.total_bytes += n * 4;
    roots.close();
    return v;
}

Ref make_object(Ref cls, int n) {
    RootFrame roots = open_root_frame();
    roots.keep(cls);
    Ref obj = make_array(n + 1);
    if (vector_size(obj) > 0) vector_set(obj, 0, cls);
    node_at(obj)->type = OBJECT;
    roots.close();
    return obj;
}
