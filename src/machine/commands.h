// The DOS and GET-KEY built-ins of both builds (machine/commands.cpp),
// listed as the built-in table is (lib/builtin_list.h), in the order they
// are registered right after it.
#pragma once

#include "lib/builtins.h"

// clang-format off
#define MACHINE_BUILTINS(X) \
    X("DOS", SUBR, bi_dos) \
    X("GET-KEY", SUBR, bi_get_key)
// clang-format on

MACHINE_BUILTINS(BUILTIN_PROTOTYPE)
