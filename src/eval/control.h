// The control forms (eval/control.cpp): their rows.
#pragma once

#include "core/builtins.h"

extern const BuiltinRow CONTROL_BUILTINS[];
extern const int CONTROL_BUILTIN_COUNT;
