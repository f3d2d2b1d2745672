// The built-in table's rows, made from the list in lib/builtin_list.h.
#include "lib/builtin_fns.h"
#include "lib/builtin_list.h"
#include "lib/builtins.h"

const BuiltinRow builtin_table[] = {BUILTIN_TABLE(BUILTIN_ROW)};
