// Mechanisms of the kernel best seen from inside: the node layout, the
// symbol hash, marking (from its stack and by pointer reversal when that
// cannot grow) keeping everything reachable and every field as it was,
// number parsing, and the printed form of numbers.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/builtins.h"
#include "core/gc.h"
#include "core/store.h"
#include "core/symbols.h"
#include "core/system_symbols.h"
#include "interpreter.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/streams.h"

namespace {

// One interpreter for the whole test program.
class Kernel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_interpreter_once(); }
};

// The text a value prints as, gathered through a character queue.
std::string printed(Ref value, bool escape) {
    RootFrame roots = open_root_frame();
    Ref queue;
    roots.protect(queue);
    roots.keep(value);
    queue = make_cons(NIL, NIL);
    print_expr(queue, value, escape);
    std::string text;
    for (int c; (c = get_char(queue)) != EOF_CHAR;) text += static_cast<char>(c);
    roots.close();
    return text;
}

// Every field of every CONS reachable along the cdrs of a list.
std::vector<Node> snapshot(Ref list, size_t cells) {
    std::vector<Node> nodes;
    for (size_t i = 0; i < cells; ++i, list = cdr(list)) nodes.push_back(*node_at(list));
    return nodes;
}

bool same_nodes(const std::vector<Node>& a, const std::vector<Node>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(Node)) != 0) return false;
    return true;
}

TEST(NodeLayout, TenBytesWithTypeAndFlagsFirst) {
    EXPECT_EQ(sizeof(Node), 10u);
    EXPECT_EQ(offsetof(Node, type), 0u);
    EXPECT_EQ(offsetof(Node, flags), 1u);
    EXPECT_EQ(offsetof(Node, first), 2u);
    EXPECT_EQ(offsetof(Node, second), 6u);
}

TEST(HashName, KnownValuesAndRange) {
    EXPECT_EQ(hash_name("", 199), 0);
    EXPECT_EQ(hash_name("A", 199), 65);
    EXPECT_EQ(hash_name("AB", 199), 127);  // (65 * 4) xor 66 = 326, mod 199
    EXPECT_EQ(hash_name("A", 10), 5);
    // Bytes above 127 count as negative and can make the hash negative; the
    // bucket index stays in range.
    const char high[] = {'\xE9', '\xFF', 'Z', 0};
    int h = hash_name(high, 199);
    EXPECT_GE(h, 0);
    EXPECT_LT(h, 199);
}

TEST(ParseNumber, TokensAndTheirValues) {
    struct Case {
        const char* text;
        bool number;
        bool is_float;
        double value;
    } cases[] = {
        {"12", true, false, 12},        {"+12", true, false, 12},
        {"12.", true, false, 12},       {"-7", true, false, -7},
        {"1.5", true, true, 1.5},       {"1.5E", true, true, 1.5},
        {".5", true, true, 0.5},        {"-.5", true, true, -0.5},
        {"1E3", true, true, 1000},      {"1.E3", true, true, 1000},
        {"1E+3", true, true, 1000},     {"1E", true, false, 1},
        {"1E+", true, false, 1},        {".", false, false, 0},
        {"+", false, false, 0},         {"-", false, false, 0},
        {"+.", false, false, 0},        {"E5", false, false, 0},
        {"1+", false, false, 0},        {"1-", false, false, 0},
        {"1.5.", false, false, 0},      {"2147483648", true, false, -2147483648.0},
        {"4294967297", true, false, 1},
    };
    for (const Case& c : cases) {
        ParsedNumber n{};
        ASSERT_EQ(parse_number(c.text, &n), c.number) << c.text;
        if (!c.number) continue;
        EXPECT_EQ(n.is_float, c.is_float) << c.text;
        if (c.is_float)
            EXPECT_DOUBLE_EQ(n.flonum, c.value) << c.text;
        else
            EXPECT_EQ(n.fixnum, static_cast<int32_t>(c.value)) << c.text;
    }
}

TEST_F(Kernel, FloatsPrintInShortestGeneralForm) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{1.0, "1"},         {100000.0, "100000"}, {1000000.0, "1e+06"},   {0.0001, "0.0001"},
                 {0.00001, "1e-05"}, {-2.5, "-2.5"},       {3.14159265, "3.14159"}};
    for (const Case& c : cases) EXPECT_EQ(printed(make_flonum(c.value), true), c.text);
}

TEST_F(Kernel, StringsPrintWithEscapes) {
    EXPECT_EQ(printed(make_string("a\tb\n\"\\"), true), "\"a\\tb\\n\"\\\\\"");
    EXPECT_EQ(printed(make_string("\x0c\x1b\xe9"), true), "\"\\014\\e\\351\"");
    EXPECT_EQ(printed(make_string("a\tb"), false), "a\tb");
}

// Marking three ways: with the stack free to grow, with no stack at all
// (pointer reversal throughout, vectors left to passes over the store), and
// with a stack of three entries that overflows into reversal part way.
class Marking : public Kernel, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override { limit_mark_stack(GetParam()); }
    void TearDown() override { limit_mark_stack(SIZE_MAX); }
};

std::string marking_name(const ::testing::TestParamInfo<size_t>& info) {
    if (info.param == SIZE_MAX) return "Stack";
    return info.param == 0 ? "ReversalOnly" : "StackOf" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(MarkStack, Marking, ::testing::Values(SIZE_MAX, size_t{0}, size_t{3}), marking_name);

// Under GC stress every allocation collects, so building large structures
// is quadratic there; those tests use smaller sizes or are left to the
// normal builds.
TEST_P(Marking, LeavesALongListUnchanged) {
    const size_t LENGTH = gc_stress ? 3000 : 60000;
    RootFrame roots = open_root_frame();
    Ref list;
    roots.protect(list);
    for (size_t i = 0; i < LENGTH; ++i) list = make_cons(make_fixnum(static_cast<int32_t>(i)), list);
    std::vector<Node> before = snapshot(list, LENGTH);
    collect_garbage();
    EXPECT_TRUE(same_nodes(before, snapshot(list, LENGTH)));
    EXPECT_EQ(fixnum_value(car(list)), static_cast<int32_t>(LENGTH - 1));
    roots.close();
}

TEST_P(Marking, KeepsACircularListsShape) {
    RootFrame roots = open_root_frame();
    Ref list, last;
    roots.protect(list, last);
    last = list = make_cons(make_fixnum(0), NIL);
    for (int i = 1; i < 1000; ++i) list = make_cons(make_fixnum(i), list);
    set_cdr(last, list);  // close the circle
    std::vector<Node> before = snapshot(list, 1000);
    collect_garbage();
    EXPECT_TRUE(same_nodes(before, snapshot(list, 1000)));
    EXPECT_EQ(cdr(last), list);
    roots.close();
}

TEST_P(Marking, DeepCarNestingAndNestedArraysNeedNoHostStack) {
    if (gc_stress) GTEST_SKIP() << "too slow when every allocation collects";
    RootFrame roots = open_root_frame();
    Ref deep, arrays;
    roots.protect(deep, arrays);
    for (int i = 0; i < 300000; ++i) deep = make_cons(deep, NIL);
    for (int i = 0; i < 100000; ++i) {
        Ref a = make_array(1);
        vector_set(a, 0, arrays);
        arrays = a;
    }
    collect_garbage();
    EXPECT_GE(store.total_nodes - store.free_nodes, 400000);  // everything stayed alive
    Ref a = arrays;
    int depth = 0;
    while (a != NIL) a = vector_ref(a, 0), ++depth;
    EXPECT_EQ(depth, 100000);
    roots.close();
}

TEST_P(Marking, UnreachableBlocksAreGivenBack) {
    RootFrame roots = open_root_frame();
    Ref array, string;
    roots.protect(array, string);
    collect_garbage();
    int32_t total = store.total_bytes;
    array = make_array(100);
    string = make_string("twelve chars");
    EXPECT_EQ(store.total_bytes, total + 400 + 13);
    roots.close();
    collect_garbage();
    EXPECT_EQ(store.total_bytes, total);
}

// A structure that takes every path of the marker: a left-deep tree whose
// cdrs wait on the stack, vectors of lists and of vectors, symbols, a
// circular list, with garbage made between its parts.
Ref build_mixed_structure() {
    RootFrame roots = open_root_frame();
    Ref root, part, vec;
    roots.protect(root, part, vec);
    for (int i = 0; i < 3000; ++i) {
        part = make_cons(make_fixnum(i), NIL);
        root = make_cons(root, part);
        if (i % 7 == 0) make_cons(make_fixnum(-i), NIL);  // garbage
        if (i % 50 == 0) {
            vec = make_array(3);
            vector_set(vec, 0, root);
            vector_set(vec, 1, part);
            vector_set(vec, 2, s_gc_flag);
            part = make_array(1);
            vector_set(part, 0, vec);
            root = make_cons(part, root);
        }
    }
    part = make_cons(root, NIL);
    set_cdr(part, part);  // a circle holding everything
    roots.close();
    return part;
}

// The free list after a collection, address by address.
std::vector<Ref> free_list_after_collecting() {
    collect_garbage();
    std::vector<Ref> nodes;
    for (Ref r = free_list; r != NIL; r = node_at(r)->second) nodes.push_back(r);
    return nodes;
}

// Whichever way marking goes, the same nodes stay and the free list comes
// out in the same order, so every MEM figure and later address is the same.
TEST_F(Kernel, EveryWayOfMarkingFreesTheSameNodes) {
    if (gc_stress) GTEST_SKIP() << "too slow when every allocation collects";
    RootFrame roots = open_root_frame();
    Ref kept;
    roots.protect(kept);
    kept = build_mixed_structure();
    std::vector<Ref> with_stack = free_list_after_collecting();
    for (size_t cap : {size_t{0}, size_t{1}, size_t{3}, size_t{100}}) {
        limit_mark_stack(cap);
        EXPECT_EQ(free_list_after_collecting(), with_stack) << "stack capped at " << cap;
    }
    limit_mark_stack(SIZE_MAX);
    roots.close();
    EXPECT_GT(free_list_after_collecting().size(), with_stack.size() + 9000) << "the structure was kept";
}

}  // namespace
