// The numeric built-ins (lib/arith.cpp): their rows.
#pragma once

#include "core/builtins.h"

extern const BuiltinRow ARITH_BUILTINS[];
extern const int ARITH_BUILTIN_COUNT;
