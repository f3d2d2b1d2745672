// The argument conventions of every built-in: fetching required and optional
// arguments (evaluated or not, type-checked or not), refusing surplus ones,
// the :TEST / :TEST-NOT keyword pair, and the three equality tests.
#pragma once

#include "core/node.h"

Ref next_arg(Ref* args);
Ref next_arg_of_type(uint8_t type, Ref* args);
Ref next_evaluated_arg(Ref* args);
Ref next_evaluated_arg_of_type(uint8_t type, Ref* args);
Ref next_stream_arg(Ref* args);
void check_no_more_args(Ref args);
// The text a name argument stands for: a symbol's print name or a string's
// text; anything else, NIL included, is "bad argument type".
const char* name_text(Ref name);
inline bool more_args(Ref args) { return args != NIL; }

// Reads an optional :TEST fn or :TEST-NOT fn pair; without one the test is
// the value of EQL and the sense true.
void get_test_arg(Ref* args, Ref* test_fn, bool* sense);

bool is_eq(Ref a, Ref b);
bool is_eql(Ref a, Ref b);
bool is_equal(Ref a, Ref b);
