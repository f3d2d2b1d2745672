// quirnpc's own built-ins: screen editing (pc/screen.cpp) and CGA
// graphics (pc/graphics.cpp), listed as the built-in table is
// (toplevel/builtin_list.h), in the order they are registered after DOS and
// GET-KEY.
#pragma once

#include "core/builtins.h"

// clang-format off
#define PC_BUILTINS(X) \
    X("SET-CURSOR", SUBR, bi_set_cursor) \
    X("CLEAR", SUBR, bi_clear) \
    X("CLEAR-EOL", SUBR, bi_clear_eol) \
    X("CLEAR-EOS", SUBR, bi_clear_eos) \
    X("INSERT-LINE", SUBR, bi_insert_line) \
    X("DELETE-LINE", SUBR, bi_delete_line) \
    X("INSERT-CHAR", SUBR, bi_insert_char) \
    X("DELETE-CHAR", SUBR, bi_delete_char) \
    X("SET-INVERSE", SUBR, bi_set_inverse) \
    X("LINE", SUBR, bi_line) \
    X("POINT", SUBR, bi_point) \
    X("CIRCLE", SUBR, bi_circle) \
    X("ASPECT-RATIO", SUBR, bi_aspect_ratio) \
    X("COLORS", SUBR, bi_colors) \
    X("MODE", SUBR, bi_mode)
// clang-format on

PC_BUILTINS(BUILTIN_PROTOTYPE)
