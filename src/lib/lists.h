// The list built-ins and the type and equality predicates (lib/lists.cpp):
// their rows, and the equality built-ins a :TEST argument is recognised by.
#pragma once

#include "core/builtins.h"

extern const BuiltinRow LIST_BUILTINS[];
extern const int LIST_BUILTIN_COUNT;

Ref bi_eq(Ref args);
Ref bi_eql(Ref args);
Ref bi_equal(Ref args);
