// The printer: the external form of every value, with escapes (PRIN1) or
// without (PRINC).
#pragma once

#include "core/node.h"
#include "io/streams.h"

void print_expr(Ref stream, Ref value, bool escape);
// A value in PRIN1 form and a newline on the value of *STANDARD-OUTPUT*, as
// the top level prints every result.
void print_value(Ref value);
void put_newline(Ref stream);
void put_escaped_string(Ref stream, const char* text);
void print_opaque(Ref stream, const char* label, Ref value);
