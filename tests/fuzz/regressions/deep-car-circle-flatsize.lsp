; A list that is its own car, printed and measured: the printer's depth
; guard must stop long before the host stack is used up.
(let ((x (list 1 2 3))) (rplacd (cddr x) x) x)
(let ((x (list 1))) (rplaca x x) (flatsize x))
