# sort.lsp: SORT, a stable merge sort with a predicate and a key.

=== SORT orders by the predicate, keeps equal keys in their order and leaves the list given alone
--- input
(load "sort" nil)
(sort '(3 1 2 5 4) (function <))
(sort '((b . 2) (a . 1) (c . 2) (d . 1) (e . 0) (f . 2)) (function <) (function cdr))
(sort '((b . 2) (a . 1) (c . 2) (d . 1) (e . 0) (f . 2)) (function >) 'cdr)
(setq data (list 5 4 3 2 1))
(list (sort data '<) data)
(list (sort nil '<) (sort '(x) '<))
(defun by-length (a b) (< (length a) (length b)))
(sort '((1 2 3) (1) (1 2) (4) ()) by-length)
--- output
> (load "sort" nil)
T
> (sort '(3 1 2 5 4) (function <))
(1 2 3 4 5)
> (sort '((b . 2) (a . 1) (c . 2) (d . 1) (e . 0) (f . 2)) (function <) (function cdr))
((E . 0) (A . 1) (D . 1) (B . 2) (C . 2) (F . 2))
> (sort '((b . 2) (a . 1) (c . 2) (d . 1) (e . 0) (f . 2)) (function >) 'cdr)
((B . 2) (C . 2) (F . 2) (A . 1) (D . 1) (E . 0))
> (setq data (list 5 4 3 2 1))
(5 4 3 2 1)
> (list (sort data '<) data)
((1 2 3 4 5) (5 4 3 2 1))
> (list (sort nil '<) (sort '(x) '<))
(NIL (X))
> (defun by-length (a b) (< (length a) (length b)))
BY-LENGTH
> (sort '((1 2 3) (1) (1 2) (4) ()) by-length)
(NIL (1) (4) (1 2) (1 2 3))
> 

=== A list longer than the evaluator's nesting allows recursion to sorts (the merges are loops); a non-list is an error
--- input
(load "sort" nil)
(setq l nil)
(dotimes (i 1000) (setq l (cons (rem (* i 7919) 1009) l)))
(progn (setq s (sort l '<)) (length s))
(list (car s) (nth 999 s) (equal s (sort (reverse l) (quote <))))
(sort 5 '<)
--- output
> (load "sort" nil)
T
> (setq l nil)
NIL
> (dotimes (i 1000) (setq l (cons (rem (* i 7919) 1009) l)))
NIL
> (progn (setq s (sort l '<)) (length s))
1000
> (list (car s) (nth 999 s) (equal s (sort (reverse l) (quote <))))
(0 1008 T)
> (sort 5 '<)
error: bad argument type - 5
> 
