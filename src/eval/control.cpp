// PLACEHOLDER: replaced by the module's real implementation.
#include "lib/builtin_fns.h"
#include "toplevel/errors.h"

Ref bi_cond(Ref) { fail_with("not implemented", NIL); }
Ref bi_case(Ref) { fail_with("not implemented", NIL); }
Ref bi_and(Ref) { fail_with("not implemented", NIL); }
Ref bi_or(Ref) { fail_with("not implemented", NIL); }
Ref bi_let(Ref) { fail_with("not implemented", NIL); }
Ref bi_let_star(Ref) { fail_with("not implemented", NIL); }
Ref bi_if(Ref) { fail_with("not implemented", NIL); }
Ref bi_prog(Ref) { fail_with("not implemented", NIL); }
Ref bi_prog_star(Ref) { fail_with("not implemented", NIL); }
Ref bi_prog1(Ref) { fail_with("not implemented", NIL); }
Ref bi_prog2(Ref) { fail_with("not implemented", NIL); }
Ref bi_progn(Ref) { fail_with("not implemented", NIL); }
Ref bi_go(Ref) { fail_with("not implemented", NIL); }
Ref bi_return(Ref) { fail_with("not implemented", NIL); }
Ref bi_do(Ref) { fail_with("not implemented", NIL); }
Ref bi_do_star(Ref) { fail_with("not implemented", NIL); }
Ref bi_dolist(Ref) { fail_with("not implemented", NIL); }
Ref bi_dotimes(Ref) { fail_with("not implemented", NIL); }
Ref bi_catch(Ref) { fail_with("not implemented", NIL); }
Ref bi_throw(Ref) { fail_with("not implemented", NIL); }
Ref bi_errset(Ref) { fail_with("not implemented", NIL); }
