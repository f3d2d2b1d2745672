// The string built-ins: STRCAT joins strings, SUBSTR takes a piece of one,
// STRING makes a one-character string from a character code and CHAR gives
// the code of one character. Each answers a new value and never changes an
// existing string. Positions, lengths and codes are the low 16 bits of their
// FIXNUM arguments, signed; the arithmetic on them is done in int so that
// no sum wraps around.
#include "lib/strings.h"

#include <cstring>

#include "core/args.h"
#include "core/errors.h"
#include "core/store.h"

static int text_length(Ref s) { return static_cast<int>(std::strlen(string_text(s))); }

// How many argument lengths STRCAT remembers from measuring to copying;
// arguments past these are measured again when they are copied.
constexpr int STRCAT_KEPT_LENGTHS = 8;

// STRCAT: every argument is type-checked and measured before the result is
// made, then copied into it in order. The measuring walk counts against a
// StepBound, which ends a circular argument list (only APPLY can pass one);
// the copying walk then follows the same cells.
Ref bi_strcat(Ref args) {
    // The total stops growing once it passes the largest string, so no
    // number of arguments can overflow it; the store refuses such a size
    // with "insufficient string space".
    size_t lengths[STRCAT_KEPT_LENGTHS];
    int total = 0;
    int count = 0;
    StepBound bound;
    for (Ref rest = args; more_args(rest); ++count) {
        bound.step();
        size_t length = std::strlen(string_text(next_arg_of_type(STRING, &rest)));
        if (count < STRCAT_KEPT_LENGTHS) lengths[count] = length;
        total += static_cast<int>(length);
        if (total > MAX_STRING_SPACE) total = MAX_STRING_SPACE;
    }
    Ref result = make_string_buffer(total);
    char* out = string_text(result);
    count = 0;
    for (Ref rest = args; more_args(rest); ++count) {
        const char* text = string_text(next_arg(&rest));
        size_t length = count < STRCAT_KEPT_LENGTHS ? lengths[count] : std::strlen(text);
        std::memcpy(out, text, length);
        out += length;
    }
    *out = '\0';
    return result;
}

// SUBSTR: the characters from start (counted from 1) for length characters,
// cut at the end of the text. A start below 1 or a negative length selects
// nothing, like a start past the end. Only the part of the text up to the
// selection's end is measured: a short piece of a long text costs little.
Ref bi_substr(Ref args) {
    Ref s = next_arg_of_type(STRING, &args);
    int start = fixnum_low16(next_arg_of_type(FIXNUM, &args));
    int length = more_args(args) ? fixnum_low16(next_arg_of_type(FIXNUM, &args)) : text_length(s);
    check_no_more_args(args);
    const char* text = string_text(s);
    int selected = 0;
    if (start >= 1 && length >= 0) {
        // The text's length if it ends before the selection does, else the
        // selection's end; below start, the start is past the end.
        int end =
            static_cast<int>(strnlen(text, static_cast<size_t>(start - 1) + static_cast<size_t>(length)));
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
    // The index is inside the text when no NUL comes at or before it; this
    // looks at index + 1 bytes at most instead of measuring the whole text.
    const char* text = string_text(s);
    if (index < 0 || std::memchr(text, '\0', static_cast<size_t>(index) + 1) != nullptr)
        fail_with("index out of range", make_fixnum(index));
    return make_fixnum(static_cast<int8_t>(text[index]));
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
