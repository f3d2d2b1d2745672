// PLACEHOLDER: replaced by the module's real implementation.
#include "lib/builtin_fns.h"
#include "toplevel/errors.h"

Ref bi_baktrace(Ref) { fail_with("not implemented", NIL); }
Ref bi_load(Ref) { fail_with("not implemented", NIL); }
Ref bi_transcript(Ref) { fail_with("not implemented", NIL); }
Ref bi_gc(Ref) { fail_with("not implemented", NIL); }
Ref bi_expand(Ref) { fail_with("not implemented", NIL); }
Ref bi_alloc(Ref) { fail_with("not implemented", NIL); }
Ref bi_mem(Ref) { fail_with("not implemented", NIL); }
Ref bi_type_of(Ref) { fail_with("not implemented", NIL); }
Ref bi_exit(Ref) { fail_with("not implemented", NIL); }
Ref bi_peek(Ref) { fail_with("not implemented", NIL); }
Ref bi_poke(Ref) { fail_with("not implemented", NIL); }
Ref bi_address_of(Ref) { fail_with("not implemented", NIL); }
