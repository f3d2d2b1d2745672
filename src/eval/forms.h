// The special forms that quote, make closures, assign and define
// (eval/forms.cpp): their rows.
#pragma once

#include "core/builtins.h"

extern const BuiltinRow FORM_BUILTINS[];
extern const int FORM_BUILTIN_COUNT;
