// The table-driven reader, the read table and its built-in macros, and the
// loading of source files.
#pragma once

#include "core/node.h"

bool read_expr(Ref stream, Ref* value, bool nested);
int read_item(Ref stream, Ref* value);
Ref read_table_entry(int c);
void init_read_table();
bool load_file(const char* name, bool verbose, bool print);
// A number token's value: a FIXNUM's or a FLONUM's.
struct ParsedNumber {
    bool is_float;
    int32_t fixnum;
    double flonum;
};
// Parses an upper-cased token; false when the text is not a number.
bool parse_number(const char* text, ParsedNumber* out);
