// PLACEHOLDER: replaced by the module's real implementation.
#include "lib/builtin_fns.h"
#include "toplevel/errors.h"

Ref bi_quote(Ref) { fail_with("not implemented", NIL); }
Ref bi_function(Ref) { fail_with("not implemented", NIL); }
Ref bi_backquote(Ref) { fail_with("not implemented", NIL); }
Ref bi_lambda(Ref) { fail_with("not implemented", NIL); }
Ref bi_setq(Ref) { fail_with("not implemented", NIL); }
Ref bi_setf(Ref) { fail_with("not implemented", NIL); }
Ref bi_defun(Ref) { fail_with("not implemented", NIL); }
Ref bi_defmacro(Ref) { fail_with("not implemented", NIL); }
