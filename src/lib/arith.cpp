// The numeric built-ins. Every entry point is a thin call of one of four
// shared routines with its operation: arith_fold (+ - * / REM MIN MAX EXPT
// LOGAND LOGIOR LOGXOR), arith_unary (1+ 1- ABS LOGNOT FLOAT TRUNCATE SIN COS
// TAN EXP SQRT RANDOM), arith_predicate (MINUSP ZEROP PLUSP EVENP ODDP) and
// arith_compare (< <= = /= >= >).
//
// Integer mode is 32-bit two's complement that wraps silently; the sums,
// differences and products are therefore done on uint32_t, where wrapping
// is defined. Float mode is IEEE double; the first FLONUM argument switches
// a fold to it for good. Arguments are examined strictly left to right, so
// an error about one argument comes before any later argument is looked at.
#include "lib/arith.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/args.h"
#include "core/errors.h"
#include "core/store.h"
#include "core/system_symbols.h"
#include "lib/random.h"

static const char* const BAD_ARGUMENT_TYPE = "bad argument type";
static const char* const DIVISION_BY_ZERO = "division by zero";
static const char* const BAD_INTEGER_OPERATION = "bad integer operation";
static const char* const BAD_FLOAT_OPERATION = "bad floating point operation";

// ---- 32-bit wrapping --------------------------------------------------------

static uint32_t bits_of(int32_t n) { return static_cast<uint32_t>(n); }
static int32_t wrapped(uint32_t bits) { return static_cast<int32_t>(bits); }
// 0 - n; the negation of -2147483648 is itself.
static int32_t negated(int32_t n) { return wrapped(0u - bits_of(n)); }

// TRUNCATE keeps the low 32 bits of the truncated magnitude and applies the
// sign; from this magnitude on (and for NaN) the result is 0.
constexpr double TRUNCATE_LIMIT = 0x1p54;

static int32_t truncated(double x) {
    double magnitude = std::trunc(std::fabs(x));
    if (!(magnitude < TRUNCATE_LIMIT)) return 0;
    uint32_t low = static_cast<uint32_t>(static_cast<uint64_t>(magnitude));
    return x < 0.0 ? negated(wrapped(low)) : wrapped(low);
}

// ---- Folding operators ------------------------------------------------------

enum class FoldOp { ADD, SUBTRACT, MULTIPLY, DIVIDE, REM, MIN, MAX, EXPT, LOGAND, LOGIOR, LOGXOR };

// One integer step: the accumulator combined with the operand.
static int32_t fold_integers(FoldOp op, int32_t acc, int32_t x) {
    switch (op) {
        case FoldOp::ADD: return wrapped(bits_of(acc) + bits_of(x));
        case FoldOp::SUBTRACT: return wrapped(bits_of(acc) - bits_of(x));
        case FoldOp::MULTIPLY: return wrapped(bits_of(acc) * bits_of(x));
        case FoldOp::DIVIDE:
            if (x == 0) fail_at_form(DIVISION_BY_ZERO);
            // Dividing by -1 is a negation; the host would trap on -2147483648 / -1.
            return x == -1 ? negated(acc) : acc / x;
        case FoldOp::REM:
            if (x == 0) fail_at_form(DIVISION_BY_ZERO);
            return x == -1 ? 0 : acc % x;
        case FoldOp::MIN: return x < acc ? x : acc;
        case FoldOp::MAX: return x > acc ? x : acc;
        case FoldOp::LOGAND: return acc & x;
        case FoldOp::LOGIOR: return acc | x;
        case FoldOp::LOGXOR: return acc ^ x;
        default: fail_at_form(BAD_INTEGER_OPERATION);
    }
}

// One float step.
static double fold_floats(FoldOp op, double acc, double x) {
    switch (op) {
        case FoldOp::ADD: return acc + x;
        case FoldOp::SUBTRACT: return acc - x;
        case FoldOp::MULTIPLY: return acc * x;
        case FoldOp::DIVIDE:
            if (x == 0.0) fail_at_form(DIVISION_BY_ZERO);
            return acc / x;
        case FoldOp::MIN: return x < acc ? x : acc;
        case FoldOp::MAX: return x > acc ? x : acc;
        case FoldOp::EXPT: return std::pow(acc, x);
        default: fail_at_form(BAD_FLOAT_OPERATION);
    }
}

// - with a single argument negates it instead of folding.
static bool is_negation(FoldOp op, Ref rest) { return op == FoldOp::SUBTRACT && !more_args(rest); }

// The rest of a fold once it is in float mode. The operands count against
// a StepBound: only APPLY can pass a circular list, which would never end.
static Ref fold_in_float_mode(FoldOp op, double acc, Ref args) {
    StepBound bound;
    while (more_args(args)) {
        bound.step();
        Ref arg = next_arg(&args);
        double x;
        if (is_flonum(arg))
            x = flonum_value(arg);
        else if (is_fixnum(arg))
            x = fixnum_value(arg);
        else
            fail_with(BAD_ARGUMENT_TYPE, arg);
        acc = fold_floats(op, acc, x);
    }
    return make_flonum(acc);
}

// One operand of a fold in integer mode: a FIXNUM is folded into *acc and
// answers true; a FLONUM answers false and is left to float mode.
static inline bool fold_integer_operand(FoldOp op, int32_t* acc, Ref arg) {
    if (is_fixnum(arg)) {
        *acc = fold_integers(op, *acc, fixnum_value(arg));
        return true;
    }
    if (!is_flonum(arg)) fail_with(BAD_ARGUMENT_TYPE, arg);
    return false;
}

// The fold from its first FLONUM operand, x, on.
[[gnu::noinline]] static Ref fold_from_flonum(FoldOp op, int32_t acc, Ref x, Ref rest) {
    return fold_in_float_mode(op, fold_floats(op, acc, flonum_value(x)), rest);
}

// The integer fold from its third operand on. The operands count against a
// StepBound: only APPLY can pass a circular list, which would never end.
[[gnu::noinline]] static Ref fold_later_integers(FoldOp op, int32_t acc, Ref args) {
    StepBound bound;
    while (more_args(args)) {
        bound.step();
        Ref arg = next_arg(&args);
        if (!fold_integer_operand(op, &acc, arg)) return fold_from_flonum(op, acc, arg, args);
    }
    return make_fixnum(acc);
}

// Folds the operation over the arguments from the left, in integer mode
// until a FLONUM turns up. Up to the second operand, where most calls end,
// this is the fast path, in line in every entry point: it counts nothing
// and allocates nothing but the result.
[[gnu::always_inline]] static inline Ref arith_fold(FoldOp op, Ref args) {
    Ref arg = next_arg(&args);
    if (is_flonum(arg)) {
        double x = flonum_value(arg);
        return is_negation(op, args) ? make_flonum(-x) : fold_in_float_mode(op, x, args);
    }
    if (!is_fixnum(arg)) fail_with(BAD_ARGUMENT_TYPE, arg);
    int32_t acc = fixnum_value(arg);
    if (is_negation(op, args)) return make_fixnum(negated(acc));
    if (more_args(args)) {
        arg = next_arg(&args);
        if (!fold_integer_operand(op, &acc, arg)) return fold_from_flonum(op, acc, arg, args);
        if (more_args(args)) return fold_later_integers(op, acc, args);
    }
    return make_fixnum(acc);
}

// ---- One-argument functions -------------------------------------------------

enum class UnaryOp { ONE_PLUS, ONE_MINUS, ABS, LOGNOT, FLOAT, TRUNCATE, SIN, COS, TAN, EXP, SQRT, RANDOM };

static Ref unary_integer(UnaryOp op, Ref arg) {
    int32_t n = fixnum_value(arg);
    switch (op) {
        case UnaryOp::ONE_PLUS: return make_fixnum(wrapped(bits_of(n) + 1u));
        case UnaryOp::ONE_MINUS: return make_fixnum(wrapped(bits_of(n) - 1u));
        case UnaryOp::ABS: return make_fixnum(n < 0 ? negated(n) : n);
        case UnaryOp::LOGNOT: return make_fixnum(~n);
        case UnaryOp::FLOAT: return make_flonum(n);
        case UnaryOp::TRUNCATE: return make_fixnum(n);
        case UnaryOp::RANDOM: return make_fixnum(os_random(fixnum_low16(arg)));
        default: fail_at_form(BAD_INTEGER_OPERATION);
    }
}

static Ref unary_float(UnaryOp op, double x) {
    switch (op) {
        case UnaryOp::ONE_PLUS: return make_flonum(x + 1.0);
        case UnaryOp::ONE_MINUS: return make_flonum(x - 1.0);
        case UnaryOp::ABS: return make_flonum(x < 0.0 ? -x : x);
        case UnaryOp::FLOAT: return make_flonum(x);
        case UnaryOp::TRUNCATE: return make_fixnum(truncated(x));
        case UnaryOp::SIN: return make_flonum(std::sin(x));
        case UnaryOp::COS: return make_flonum(std::cos(x));
        case UnaryOp::TAN: return make_flonum(std::tan(x));
        case UnaryOp::EXP: return make_flonum(std::exp(x));
        case UnaryOp::SQRT:
            if (x < 0.0) fail_at_form("square root of a negative number");
            return make_flonum(std::sqrt(x));
        default: fail_at_form(BAD_FLOAT_OPERATION);
    }
}

static Ref arith_unary(UnaryOp op, Ref args) {
    Ref arg = next_arg(&args);
    check_no_more_args(args);
    if (is_fixnum(arg)) return unary_integer(op, arg);
    if (is_flonum(arg)) return unary_float(op, flonum_value(arg));
    fail_with(BAD_ARGUMENT_TYPE, arg);
}

// ---- Comparisons and predicates ---------------------------------------------

// How an order d (negative, zero or positive) must relate to zero.
enum class Relation { LESS, LESS_EQUAL, EQUAL, NOT_EQUAL, GREATER_EQUAL, GREATER };

template <typename Order>
static bool holds(Relation rel, Order d) {
    switch (rel) {
        case Relation::LESS: return d < 0;
        case Relation::LESS_EQUAL: return d <= 0;
        case Relation::EQUAL: return d == 0;
        case Relation::NOT_EQUAL: return d != 0;
        case Relation::GREATER_EQUAL: return d >= 0;
        default: return d > 0;
    }
}

static double number_to_compare(Ref arg) {
    if (is_fixnum(arg)) return fixnum_value(arg);
    if (!is_flonum(arg)) fail_at_form("expecting strings, integers or floats");
    return flonum_value(arg);
}

// Exactly two arguments: two FIXNUMs by signed value, two STRINGs by their
// texts as unsigned bytes (strcmp's order), anything else as numbers by the
// sign of their difference in double precision.
static Ref arith_compare(Relation rel, Ref args) {
    Ref a = next_arg(&args);
    Ref b = next_arg(&args);
    check_no_more_args(args);
    if (is_fixnum(a) && is_fixnum(b)) {
        int32_t x = fixnum_value(a), y = fixnum_value(b);
        return boolean(holds(rel, (x > y) - (x < y)));
    }
    if (is_string(a) && is_string(b)) return boolean(holds(rel, std::strcmp(string_text(a), string_text(b))));
    double x = number_to_compare(a);
    return boolean(holds(rel, x - number_to_compare(b)));
}

enum class Predicate { MINUSP, ZEROP, PLUSP, EVENP, ODDP };

static bool is_parity_test(Predicate p) { return p == Predicate::EVENP || p == Predicate::ODDP; }

// MINUSP, ZEROP and PLUSP relate the number to zero.
static Relation sign_relation(Predicate p) {
    return p == Predicate::MINUSP  ? Relation::LESS
           : p == Predicate::ZEROP ? Relation::EQUAL
                                   : Relation::GREATER;
}

static Ref arith_predicate(Predicate p, Ref args) {
    Ref arg = next_arg(&args);
    check_no_more_args(args);
    if (is_fixnum(arg)) {
        int32_t n = fixnum_value(arg);
        if (is_parity_test(p)) return boolean(((n & 1) != 0) == (p == Predicate::ODDP));
        return boolean(holds(sign_relation(p), n));
    }
    if (!is_flonum(arg)) fail_with(BAD_ARGUMENT_TYPE, arg);
    if (is_parity_test(p)) fail_at_form(BAD_FLOAT_OPERATION);
    return boolean(holds(sign_relation(p), flonum_value(arg)));
}

// ---- Entry points -----------------------------------------------------------

Ref bi_add(Ref args) { return arith_fold(FoldOp::ADD, args); }
Ref bi_subtract(Ref args) { return arith_fold(FoldOp::SUBTRACT, args); }
Ref bi_multiply(Ref args) { return arith_fold(FoldOp::MULTIPLY, args); }
Ref bi_divide(Ref args) { return arith_fold(FoldOp::DIVIDE, args); }
Ref bi_rem(Ref args) { return arith_fold(FoldOp::REM, args); }
Ref bi_min(Ref args) { return arith_fold(FoldOp::MIN, args); }
Ref bi_max(Ref args) { return arith_fold(FoldOp::MAX, args); }
Ref bi_expt(Ref args) { return arith_fold(FoldOp::EXPT, args); }
Ref bi_logand(Ref args) { return arith_fold(FoldOp::LOGAND, args); }
Ref bi_logior(Ref args) { return arith_fold(FoldOp::LOGIOR, args); }
Ref bi_logxor(Ref args) { return arith_fold(FoldOp::LOGXOR, args); }

Ref bi_one_plus(Ref args) { return arith_unary(UnaryOp::ONE_PLUS, args); }
Ref bi_one_minus(Ref args) { return arith_unary(UnaryOp::ONE_MINUS, args); }
Ref bi_abs(Ref args) { return arith_unary(UnaryOp::ABS, args); }
Ref bi_lognot(Ref args) { return arith_unary(UnaryOp::LOGNOT, args); }
Ref bi_float(Ref args) { return arith_unary(UnaryOp::FLOAT, args); }
Ref bi_truncate(Ref args) { return arith_unary(UnaryOp::TRUNCATE, args); }
Ref bi_sin(Ref args) { return arith_unary(UnaryOp::SIN, args); }
Ref bi_cos(Ref args) { return arith_unary(UnaryOp::COS, args); }
Ref bi_tan(Ref args) { return arith_unary(UnaryOp::TAN, args); }
Ref bi_exp(Ref args) { return arith_unary(UnaryOp::EXP, args); }
Ref bi_sqrt(Ref args) { return arith_unary(UnaryOp::SQRT, args); }
Ref bi_random(Ref args) { return arith_unary(UnaryOp::RANDOM, args); }

Ref bi_minusp(Ref args) { return arith_predicate(Predicate::MINUSP, args); }
Ref bi_zerop(Ref args) { return arith_predicate(Predicate::ZEROP, args); }
Ref bi_plusp(Ref args) { return arith_predicate(Predicate::PLUSP, args); }
Ref bi_evenp(Ref args) { return arith_predicate(Predicate::EVENP, args); }
Ref bi_oddp(Ref args) { return arith_predicate(Predicate::ODDP, args); }

Ref bi_less(Ref args) { return arith_compare(Relation::LESS, args); }
Ref bi_less_equal(Ref args) { return arith_compare(Relation::LESS_EQUAL, args); }
Ref bi_num_equal(Ref args) { return arith_compare(Relation::EQUAL, args); }
Ref bi_not_equal(Ref args) { return arith_compare(Relation::NOT_EQUAL, args); }
Ref bi_greater_equal(Ref args) { return arith_compare(Relation::GREATER_EQUAL, args); }
Ref bi_greater(Ref args) { return arith_compare(Relation::GREATER, args); }

// ---- The table -------------------------------------------------------------
// This file's built-ins, listed in the order start-up defines them.
// clang-format off
const BuiltinRow ARITH_BUILTINS[] = {
    {"MINUSP", SUBR, bi_minusp},
    {"ZEROP", SUBR, bi_zerop},
    {"PLUSP", SUBR, bi_plusp},
    {"EVENP", SUBR, bi_evenp},
    {"ODDP", SUBR, bi_oddp},
    {"TRUNCATE", SUBR, bi_truncate},
    {"FLOAT", SUBR, bi_float},
    {"+", SUBR, bi_add},
    {"-", SUBR, bi_subtract},
    {"*", SUBR, bi_multiply},
    {"/", SUBR, bi_divide},
    {"1+", SUBR, bi_one_plus},
    {"1-", SUBR, bi_one_minus},
    {"REM", SUBR, bi_rem},
    {"MIN", SUBR, bi_min},
    {"MAX", SUBR, bi_max},
    {"ABS", SUBR, bi_abs},
    {"SIN", SUBR, bi_sin},
    {"COS", SUBR, bi_cos},
    {"TAN", SUBR, bi_tan},
    {"EXPT", SUBR, bi_expt},
    {"EXP", SUBR, bi_exp},
    {"SQRT", SUBR, bi_sqrt},
    {"RANDOM", SUBR, bi_random},
    {"LOGAND", SUBR, bi_logand},
    {"LOGIOR", SUBR, bi_logior},
    {"LOGXOR", SUBR, bi_logxor},
    {"LOGNOT", SUBR, bi_lognot},
    {"<", SUBR, bi_less},
    {"<=", SUBR, bi_less_equal},
    {"=", SUBR, bi_num_equal},
    {"/=", SUBR, bi_not_equal},
    {">=", SUBR, bi_greater_equal},
    {">", SUBR, bi_greater},
};
// clang-format on
const int ARITH_BUILTIN_COUNT = sizeof ARITH_BUILTINS / sizeof ARITH_BUILTINS[0];
