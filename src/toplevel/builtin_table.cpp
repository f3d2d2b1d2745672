// The built-in table's rows, made from the list in toplevel/builtin_list.h.
#include "toplevel/builtin_table.h"

const BuiltinRow builtin_table[] = {BUILTIN_TABLE(BUILTIN_ROW)};
