; Keeps more files open than a host allows: OPENI gives NIL past the limit, and the descriptors left must still let the leak checker run at exit.
(setq l nil)
(dotimes (i 3000) (setq l (cons (openi "x") l)))
(length (delete nil l))
