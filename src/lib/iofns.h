// The input and output built-ins (lib/iofns.cpp): their rows.
#pragma once

#include "core/builtins.h"

extern const BuiltinRow IO_BUILTINS[];
extern const int IO_BUILTIN_COUNT;
