// The DOS and GET-KEY built-ins of both builds (console/commands.cpp),
// listed as the built-in table is (toplevel/builtin_list.h), in the order they
// are registered right after it.
#pragma once

#include "core/builtins.h"

// clang-format off
#define MACHINE_BUILTINS(X) \
    X("DOS", SUBR, bi_dos) \
    X("GET-KEY", SUBR, bi_get_key)
// clang-format on

MACHINE_BUILTINS(BUILTIN_PROTOTYPE)
