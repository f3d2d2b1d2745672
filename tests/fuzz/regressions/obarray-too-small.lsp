; *OBARRAY* given an array smaller than the 199 buckets: a new symbol's
; bucket lies outside it.
(setq *obarray* (make-array 3))
'newsym
