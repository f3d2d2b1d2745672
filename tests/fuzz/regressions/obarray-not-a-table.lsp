; *OBARRAY* given a value that is no symbol table: reading a new symbol
; must not index into it.
(setq *obarray* nil)
'newsym
(setq *obarray* 5)
'othersym
