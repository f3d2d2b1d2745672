// Entry points of the built-in table, declared from its list
// (lib/builtin_list.h); each is defined in the module of its subject.
#pragma once

#include "lib/builtin_list.h"
#include "lib/builtins.h"

BUILTIN_TABLE(BUILTIN_PROTOTYPE)
