// The string built-ins (lib/strings.cpp): their rows.
#pragma once

#include "core/builtins.h"

extern const BuiltinRow STRING_BUILTINS[];
extern const int STRING_BUILTIN_COUNT;
