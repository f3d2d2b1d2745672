; A class made with a circular list of variable names: the count is refused as a circular list, so this ends.
(setq r (list 'a 'b))
(progn (rplacd (cdr r) r) nil)
(class :new r)
'after
