// The string built-ins: STRCAT joins strings, SUBSTR takes a piece of one,
// STRING makes a one-character string from a character code and CHAR gives
// the code of one character. Each answers a new value and never changes an
// existing string. Positions, lengths and codes are the low 16 bits of their
// FIXNUM arguments, signed; the arithmetic on them is done in int so that
// no sum wraps around. A text's length is the one its string keeps (core/store.h):
// none of them measures a text.
#include "lib/strings.h"

#include <cstring>

#include "core/args.h"
#include "core/errors.h"
#include "core/store.h"

// STRCAT: every argument is type-checked and its length added up before
// the result is made, then copied into it in order. The first walk counts
// against a StepBound, which ends a circular argument list (only APPLY can
// pass one); the copying walk then follows the same cells.
Ref bi_strcat(Ref args) {
    // The total stops growing once it passes the largest string, so no
    // number of arguments can overflow it; the store refuses such a size
    // with "insufficient string space".
    int total = 0;
    StepBound bound;
    for (Ref rest = args; more_args(rest);) {
        bound.step();
        total += string_length(next_arg_of_type(STRING, &rest));
        if (total > MAX_STRING_SPACE) total = MAX_STRING_SPACE;
    }
    Ref result = make_string_buffer(total);
    char* out = string_text(result);
    for (Ref rest = args; more_args(rest);) {
        TextSpan piece = string_span(next_arg(&rest));
        std::memcpy(out, piece.text, piece.length);
        out += piece.length;
    }
    *out = '\0';
    return result;
}

// SUBSTR: the characters from start (counted from 1) for length characters,
// cut at the end of the text. A start below 1 or a negative length selects
// nothing, like a start past the end.
Ref bi_substr(Ref args) {
    Ref s = next_arg_of_type(STRING, &args);
    int start = fixnum_low16(next_arg_of_type(FIXNUM, &args));
    int text_length = string_length(s);
    int length = more_args(args) ? fixnum_low16(next_arg_of_type(FIXNUM, &args)) : text_length;
    check_no_more_args(args);
    int selected = 0;
    if (start >= 1 && length >= 0) {
        // The text's end if it ends before the selection does, else the
        // selection's end; below start, the start is past the end.
        int end = start - 1 + length < text_length ? start - 1 + length : text_length;
        if (end >= start) selected = end - (start - 1);
    }
    Ref result = make_string_buffer(selected);
    char* out = string_text(result);
    if (selected > 0) std::memcpy(out, string_text(s) + (start - 1), static_cast<size_t>(selected));
    out[selected] = '\0';
    return result;
}

// STRING: a one-character string of the code's low 8 bits; a code whose low
// 8 bits are 0 gives the empty string, as a string cannot hold byte 0.
Ref bi_string(Ref args) {
    Ref code = next_arg_of_type(FIXNUM, &args);
    check_no_more_args(args);
    const char text[2] = {static_cast<char>(fixnum_value(code) & 0xFF), '\0'};
    return make_string(text);
}

// CHAR: the byte at index (counted from 0) as a signed 8-bit code.
Ref bi_char(Ref args) {
    Ref s = next_arg_of_type(STRING, &args);
    int index = fixnum_low16(next_arg_of_type(FIXNUM, &args));
    check_no_more_args(args);
    TextSpan text = string_span(s);
    if (index < 0 || index >= text.length) fail_with("index out of range", make_fixnum(index));
    return make_fixnum(static_cast<int8_t>(text.text[index]));
}

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow STRING_BUILTINS[] = {
    {"STRCAT", SUBR, bi_strcat},
    {"SUBSTR", SUBR, bi_substr},
    {"STRING", SUBR, bi_string},
    {"CHAR", SUBR, bi_char},
};
// clang-format on
const int STRING_BUILTIN_COUNT = sizeof STRING_BUILTINS / sizeof STRING_BUILTINS[0];
