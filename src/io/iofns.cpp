// PLACEHOLDER: replaced by the module's real implementation.
#include "lib/builtin_fns.h"
#include "toplevel/errors.h"

// Each built-in here ignores the argument list it is given and ends in fail_with with the same
// message and NIL as second argument, so a call to READ, PRINT or OPENI alike gives no value and
// touches no stream.
Ref bi_read(Ref) { fail_with("not implemented", NIL); }
Ref bi_print(Ref) { fail_with("not implemented", NIL); }
Ref bi_prin1(Ref) { fail_with("not implemented", NIL); }
Ref bi_princ(Ref) { fail_with("not implemented", NIL); }
Ref bi_terpri(Ref) { fail_with("not implemented", NIL); }
Ref bi_flatsize(Ref) { fail_with("not implemented", NIL); }
Ref bi_flatc(Ref) { fail_with("not implemented", NIL); }
Ref bi_openi(Ref) { fail_with("not implemented", NIL); }
Ref bi_openo(Ref) { fail_with("not implemented", NIL); }
Ref bi_close(Ref) { fail_with("not implemented", NIL); }
Ref bi_read_char(Ref) { fail_with("not implemented", NIL); }
Ref bi_peek_char(Ref) { fail_with("not implemented", NIL); }
Ref bi_write_char(Ref) { fail_with("not implemented", NIL); }
Ref bi_read_line(Ref) { fail_with("not implemented", NIL); }
