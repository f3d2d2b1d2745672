# control.lsp: WHEN, UNLESS, WHILE and the place updaters PUSH, POP, INCF
# and DECF, whose place's inner forms are evaluated once.

=== WHEN, UNLESS and WHILE
--- input
(load "control" nil)
(list (when (> 2 1) 'a 'b) (when nil 'a) (unless nil 'x) (unless t 'x))
(setq i 0 l nil)
(while (< i 3) (push i l) (incf i))
(list i l)
(while t (return 'left))
--- output
> (load "control" nil)
T
> (list (when (> 2 1) 'a 'b) (when nil 'a) (unless nil 'x) (unless t 'x))
(B NIL X NIL)
> (setq i 0 l nil)
NIL
> (while (< i 3) (push i l) (incf i))
NIL
> (list i l)
(3 (2 1 0))
> (while t (return 'left))
LEFT
> 

=== PUSH, POP, INCF and DECF on variables and SETF places, each inner form evaluated once
--- input
(load "control" nil)
(setq v (make-array 2) k 0)
(setf (aref v 0) 10)
(incf (aref v (prog1 k (incf k))) 5)
(list v k)
(decf (aref v 0))
(decf (aref v 0) 4)
(setq s (list 1 2 3))
(list (pop s) s (pop (cdr s)) s)
(push 'z (get 'p 'kids))
(push (prog1 'y (setq order 'item-first)) (get (progn (setq order (list order 'then-place)) 'p) 'kids))
order
(pop nothing)
--- output
> (load "control" nil)
T
> (setq v (make-array 2) k 0)
0
> (setf (aref v 0) 10)
10
> (incf (aref v (prog1 k (incf k))) 5)
15
> (list v k)
(#(15 NIL) 1)
> (decf (aref v 0))
14
> (decf (aref v 0) 4)
10
> (setq s (list 1 2 3))
(1 2 3)
> (list (pop s) s (pop (cdr s)) s)
(1 (2) 3 (2))
> (push 'z (get 'p 'kids))
(Z)
> (push (prog1 'y (setq order 'item-first)) (get (progn (setq order (list order 'then-place)) 'p) 'kids))
(Y Z)
> order
(ITEM-FIRST THEN-PLACE)
> (pop nothing)
error: unbound variable - NOTHING
> 
