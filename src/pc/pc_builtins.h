// quirnpc's own built-ins: screen editing (pc/screen.cpp) and CGA
// graphics (pc/graphics.cpp), and their rows, which the device defines
// after DOS and GET-KEY (pc/device.cpp).
#pragma once

#include "core/builtins.h"

// Ties the names of built-ins to the functions that run them, which share one signature so that a
// single table can hold them all.
Ref bi_set_cursor(Ref args);
Ref bi_clear(Ref args);
Ref bi_clear_eol(Ref args);
Ref bi_clear_eos(Ref args);
Ref bi_insert_line(Ref args);
Ref bi_delete_line(Ref args);
Ref bi_insert_char(Ref args);
Ref bi_delete_char(Ref args);
Ref bi_set_inverse(Ref args);
Ref bi_line(Ref args);
Ref bi_point(Ref args);
// The radius is the argument's low 16 bits read as unsigned, so -1 draws with radius 65535; 0
// plots a single point.
Ref bi_circle(Ref args);
// Sets the ratio later circles use; entering mode 4 or 6 through MODE replaces it, so call this
// after MODE.
Ref bi_aspect_ratio(Ref args);
Ref bi_colors(Ref args);
Ref bi_mode(Ref args);

// A new built-in needs a row here as well as its declaration; inline gives all including files one
// shared table.
inline constexpr BuiltinRow PC_BUILTINS[] = {
    {"SET-CURSOR", SUBR, bi_set_cursor},
    {"CLEAR", SUBR, bi_clear},
    {"CLEAR-EOL", SUBR, bi_clear_eol},
    {"CLEAR-EOS", SUBR, bi_clear_eos},
    {"INSERT-LINE", SUBR, bi_insert_line},
    {"DELETE-LINE", SUBR, bi_delete_line},
    {"INSERT-CHAR", SUBR, bi_insert_char},
    {"DELETE-CHAR", SUBR, bi_delete_char},
    {"SET-INVERSE", SUBR, bi_set_inverse},
    {"LINE", SUBR, bi_line},
    {"POINT", SUBR, bi_point},
    {"CIRCLE", SUBR, bi_circle},
    {"ASPECT-RATIO", SUBR, bi_aspect_ratio},
    {"COLORS", SUBR, bi_colors},
    {"MODE", SUBR, bi_mode},
};
// Total bytes over the bytes of one row, 15 now, so it follows the table when rows change.
inline constexpr int PC_BUILTIN_COUNT = sizeof PC_BUILTINS / sizeof PC_BUILTINS[0];
