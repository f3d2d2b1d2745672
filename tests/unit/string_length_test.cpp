// The length the store keeps with each string's text: right for every way a
// text is made, unchanged by collections, given back exactly by the sweep,
// and sound once POKE has made a string node name another string's text.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "core/gc.h"
#include "core/memory_map.h"
#include "core/store.h"
#include "eval/eval.h"
#include "interpreter.h"
#include "io/reader.h"
#include "io/streams.h"

namespace {

class StringLengths : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_interpreter_once(); }
};

// The value of a form read from text (NULs included) through a character
// queue.
Ref value_of(std::string_view text) {
    RootFrame roots = open_root_frame();
    Ref queue, form;
    roots.protect(queue, form);
    queue = make_cons(NIL, NIL);
    for (char c : text) put_char(queue, static_cast<unsigned char>(c));
    read_expr(queue, &form, false);
    form = evaluate(form);
    roots.close();
    return form;
}

// A string's kept length next to what measuring its text finds.
void expect_kept_length(Ref s, size_t expected, std::string_view how) {
    ASSERT_TRUE(is_string(s)) << how;
    EXPECT_EQ(string_length(s), expected) << how;
    EXPECT_EQ(std::strlen(string_text(s)), expected) << how;
}

struct Made {
    std::string_view form;
    size_t length;
};

// The literals' readings go through the reader's chunked gathering (a text
// longer than a chunk is joined chunk by chunk; a NUL ends it), the rest
// through the string built-ins and the symbols' print names.
constexpr char LONG_LITERAL[] =
    "\"0123456789012345678901234567890123456789012345678901234567890123456789"
    "0123456789012345678901234567890123456789012345678901234567890123456789\"";
constexpr char LITERAL_WITH_NUL[] = "\"ab\0cd\"";
const Made made[] = {
    {LONG_LITERAL, 140},
    {std::string_view(LITERAL_WITH_NUL, sizeof LITERAL_WITH_NUL - 1), 2},
    {"(strcat \"ab\" \"\" \"c\")", 3},
    {"(strcat)", 0},
    {"(substr \"hello\" 2 3)", 3},
    {"(substr \"hello\" 4 10)", 2},
    {"(substr \"hello\" 6)", 0},
    {"(string 321)", 1},
    {"(string 0)", 0},
    {"(symbol-name 'car)", 3},
    {"(symbol-name (make-symbol \"twelve chars\"))", 12},
    // The longest text string space holds: 3 x 16384 + 16382 characters.
    {"(let ((s (string 120))) (dotimes (i 14) (setq s (strcat s s))) (strcat s s s (substr s 1 16382)))",
     65534},
};

TEST_F(StringLengths, KeptThroughMakingAndCollectingAndGivenBackExactly) {
    RootFrame roots = open_root_frame();
    Ref kept;
    roots.protect(kept);
    // Each form once beforehand, so that the symbols its reading enters are
    // there before the total is taken.
    for (const Made& m : made) value_of(m.form);
    collect_garbage();
    int32_t total = store.total_bytes;
    int32_t held = 0;
    for (const Made& m : made) {
        Ref s = value_of(m.form);
        kept = make_cons(s, kept);
        expect_kept_length(s, m.length, m.form);
        if (!string_is_static(s)) held += static_cast<int32_t>(m.length) + 1;
    }
    collect_garbage();
    EXPECT_EQ(store.total_bytes, total + held) << "string space the kept strings hold";
    Ref s = kept;
    for (size_t i = std::size(made); i-- > 0; s = cdr(s))
        expect_kept_length(car(s), made[i].length, made[i].form);
    kept = NIL;
    collect_garbage();
    EXPECT_EQ(store.total_bytes, total) << "the sweep gives back what the texts took";
    roots.close();
}

// Writes a node's first field byte by byte, as POKE does.
void poke_first_field(Ref r, uint32_t value) {
    for (unsigned i = 0; i < sizeof value; ++i)
        poke_byte(r + offsetof(Node, first) + i, static_cast<uint8_t>(value >> (8 * i)));
}

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "not so: %s\n", what);
    std::exit(1);
}

// A string whose node POKE has made name another string's text reads as the
// empty string, the other keeps its length, and the sweep, going by the
// records, gives back the poked string's own text by its own length.
void poke_a_string_to_name_anothers_text() {
    RootFrame roots = open_root_frame();
    Ref a, b;
    roots.protect(a, b);
    a = make_string("first");
    b = make_string("second text");
    collect_garbage();
    int32_t total = store.total_bytes;
    uint32_t own = node_at(a)->first;
    poke_first_field(a, node_at(b)->first);
    require(nodes_poked, "the POKE wrote the node");
    require(string_length(a) == 0 && string_text(a)[0] == '\0', "the poked string reads as empty");
    require(string_length(b) == 11, "the other string keeps its length");
    collect_garbage();
    require(store.total_bytes == total, "a collection frees neither text");
    poke_first_field(a, own);
    require(string_length(a) == 5 && std::strcmp(string_text(a), "first") == 0,
            "the string has its text back");
    poke_first_field(a, node_at(b)->first);
    a = NIL;
    collect_garbage();
    require(store.total_bytes == total - 6, "the dropped string's own text is given back");
    require(string_length(b) == 11 && std::strcmp(string_text(b), "second text") == 0,
            "the other text stays");
    roots.close();
    std::exit(0);
}

// In a child process: a POKE leaves the store in its checked state for good.
TEST_F(StringLengths, StaySoundWhenPokeMakesAStringNameAnothersText) {
    if (!arena_covers_every_ref()) GTEST_SKIP() << "POKE writes no node where the arena is in pieces";
    EXPECT_EXIT(poke_a_string_to_name_anothers_text(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
