; *OBARRAY* dropped and a collection run: the system symbols must survive
; (the printer and the reader still need them).
(progn (setq *obarray* nil) (gc) (car '(1 2)))
(+ 1 2)
