// The DOS and GET-KEY built-ins of both builds (console/commands.cpp): their
// rows.
#pragma once

#include "core/builtins.h"

extern const BuiltinRow COMMAND_BUILTINS[];
extern const int COMMAND_BUILTIN_COUNT;
