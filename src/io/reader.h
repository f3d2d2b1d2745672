// The table-driven reader, the read table and its built-in macros.
#pragma once

#include "core/node.h"

bool read_expr(Ref stream, Ref* value, bool nested);
// read_expr at the top level of a file, also giving the line where the
// expression began.
bool read_file_expr(Ref stream, Ref* value, int32_t* line);
int read_item(Ref stream, Ref* value);
Ref read_table_entry(int c);
void init_read_table();
// A number token's value: a FIXNUM's or a FLONUM's.
struct ParsedNumber {
    bool is_float;
    int32_t fixnum;
    double flonum;
};
// Parses an upper-cased token; false when the text is not a number.
bool parse_number(const char* text, ParsedNumber* out);
