// PLACEHOLDER: replaced by the module's real implementation.
#include "lib/builtin_fns.h"
#include "toplevel/errors.h"

Ref bi_eval(Ref) { fail_with("not implemented", NIL); }
Ref bi_apply(Ref) { fail_with("not implemented", NIL); }
Ref bi_funcall(Ref) { fail_with("not implemented", NIL); }
Ref bi_set(Ref) { fail_with("not implemented", NIL); }
Ref bi_gensym(Ref) { fail_with("not implemented", NIL); }
Ref bi_make_symbol(Ref) { fail_with("not implemented", NIL); }
Ref bi_intern(Ref) { fail_with("not implemented", NIL); }
Ref bi_symbol_name(Ref) { fail_with("not implemented", NIL); }
Ref bi_symbol_value(Ref) { fail_with("not implemented", NIL); }
Ref bi_symbol_plist(Ref) { fail_with("not implemented", NIL); }
Ref bi_get(Ref) { fail_with("not implemented", NIL); }
Ref bi_putprop(Ref) { fail_with("not implemented", NIL); }
Ref bi_remprop(Ref) { fail_with("not implemented", NIL); }
Ref bi_hash(Ref) { fail_with("not implemented", NIL); }
Ref bi_make_array(Ref) { fail_with("not implemented", NIL); }
Ref bi_aref(Ref) { fail_with("not implemented", NIL); }
Ref bi_error(Ref) { fail_with("not implemented", NIL); }
Ref bi_cerror(Ref) { fail_with("not implemented", NIL); }
Ref bi_break(Ref) { fail_with("not implemented", NIL); }
Ref bi_clean_up(Ref) { fail_with("not implemented", NIL); }
Ref bi_top_level(Ref) { fail_with("not implemented", NIL); }
Ref bi_continue(Ref) { fail_with("not implemented", NIL); }
Ref bi_evalhook(Ref) { fail_with("not implemented", NIL); }
