// The built-in table: its rows in registration order, made from the list
// in toplevel/builtin_list.h, and the prototypes of their entry points, each
// defined in the module of its subject.
#pragma once

#include "core/builtins.h"
#include "toplevel/builtin_list.h"

BUILTIN_TABLE(BUILTIN_PROTOTYPE)

extern const BuiltinRow builtin_table[];
constexpr int BUILTIN_TABLE_ROWS = 0 BUILTIN_TABLE(BUILTIN_COUNT);
