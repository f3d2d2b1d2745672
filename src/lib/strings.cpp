// PLACEHOLDER: replaced by the module's real implementation.
#include "lib/builtin_fns.h"
#include "toplevel/errors.h"

Ref bi_strcat(Ref) { fail_with("not implemented", NIL); }
Ref bi_substr(Ref) { fail_with("not implemented", NIL); }
Ref bi_string(Ref) { fail_with("not implemented", NIL); }
Ref bi_char(Ref) { fail_with("not implemented", NIL); }
