// A text written to a FILE node goes to the stream the node names when
// each character is written: a break loop opened by one character's write
// may close the file or give the node another stream, and the characters
// after it follow that.
#include <gtest/gtest.h>

#include <string>

#include "core/check.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/gc.h"
#include "core/store.h"
#include "interpreter.h"
#include "io/streams.h"

namespace {

// Two streams that keep what is written to them. Marked as console streams,
// so that closing their node leaves them be.
std::string written[2];
FileStream recorders[2];
// What the "break loop" does to the node, at the write of character
// number break_at (counted from 1).
Ref node_under_test;
int chars_seen, break_at;
void (*break_action)();

void record(FileStream* fs, int c) {
    written[fs - recorders] += static_cast<char>(c);
    if (++chars_seen != break_at) return;
    ++break_loops_opened;
    break_action();
}

void close_node() { close_file_node(node_under_test); }
void switch_node_to_second() {
    close_file_node(node_under_test);
    attach_file_stream(node_under_test, &recorders[1]);
}

struct BreakCase {
    const char* what;
    void (*action)();
    const char* first_gets;
    const char* second_gets;
};

const BreakCase break_cases[] = {
    {"the file closed", close_node, "abc", ""},
    {"another stream given to the node", switch_node_to_second, "abc", "defg"},
};

TEST(Streams, TextFollowsTheNodeAfterABreakLoop) {
    start_interpreter_once();
    for (FileStream& fs : recorders) {
        fs = FileStream{};
        fs.fd = -1;
        fs.console_output = true;
        fs.write_char = record;
    }
    for (const BreakCase& bc : break_cases) {
        SCOPED_TRACE(bc.what);
        written[0].clear();
        written[1].clear();
        chars_seen = 0;
        break_at = 3;
        break_action = bc.action;
        RootFrame roots = open_root_frame();
        roots.protect(node_under_test);
        node_under_test = make_stream(&recorders[0]);
        int64_t count_before = output_count;
        put_chars(node_under_test, "abcdefg");
        EXPECT_EQ(written[0], bc.first_gets);
        EXPECT_EQ(written[1], bc.second_gets);
        EXPECT_EQ(output_count - count_before, 7);
        close_file_node(node_under_test);
        roots.close();
    }
    collect_garbage();
    EXPECT_EQ(find_heap_fault(), nullptr);
}

}  // namespace
