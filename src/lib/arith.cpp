// PLACEHOLDER: replaced by the module's real implementation.
#include "lib/builtin_fns.h"
#include "toplevel/errors.h"

Ref bi_minusp(Ref) { fail_with("not implemented", NIL); }
Ref bi_zerop(Ref) { fail_with("not implemented", NIL); }
Ref bi_plusp(Ref) { fail_with("not implemented", NIL); }
Ref bi_evenp(Ref) { fail_with("not implemented", NIL); }
Ref bi_oddp(Ref) { fail_with("not implemented", NIL); }
Ref bi_truncate(Ref) { fail_with("not implemented", NIL); }
Ref bi_float(Ref) { fail_with("not implemented", NIL); }
Ref bi_add(Ref) { fail_with("not implemented", NIL); }
Ref bi_subtract(Ref) { fail_with("not implemented", NIL); }
Ref bi_multiply(Ref) { fail_with("not implemented", NIL); }
Ref bi_divide(Ref) { fail_with("not implemented", NIL); }
Ref bi_one_plus(Ref) { fail_with("not implemented", NIL); }
Ref bi_one_minus(Ref) { fail_with("not implemented", NIL); }
Ref bi_rem(Ref) { fail_with("not implemented", NIL); }
Ref bi_min(Ref) { fail_with("not implemented", NIL); }
Ref bi_max(Ref) { fail_with("not implemented", NIL); }
Ref bi_abs(Ref) { fail_with("not implemented", NIL); }
Ref bi_sin(Ref) { fail_with("not implemented", NIL); }
Ref bi_cos(Ref) { fail_with("not implemented", NIL); }
Ref bi_tan(Ref) { fail_with("not implemented", NIL); }
Ref bi_expt(Ref) { fail_with("not implemented", NIL); }
Ref bi_exp(Ref) { fail_with("not implemented", NIL); }
Ref bi_sqrt(Ref) { fail_with("not implemented", NIL); }
Ref bi_random(Ref) { fail_with("not implemented", NIL); }
Ref bi_logand(Ref) { fail_with("not implemented", NIL); }
Ref bi_logior(Ref) { fail_with("not implemented", NIL); }
Ref bi_logxor(Ref) { fail_with("not implemented", NIL); }
Ref bi_lognot(Ref) { fail_with("not implemented", NIL); }
Ref bi_less(Ref) { fail_with("not implemented", NIL); }
Ref bi_less_equal(Ref) { fail_with("not implemented", NIL); }
Ref bi_num_equal(Ref) { fail_with("not implemented", NIL); }
Ref bi_not_equal(Ref) { fail_with("not implemented", NIL); }
Ref bi_greater_equal(Ref) { fail_with("not implemented", NIL); }
Ref bi_greater(Ref) { fail_with("not implemented", NIL); }
