; An evaluation stack overflow reached from different callers: the report
; itself must not overflow the stack again.
(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(d 100000)
(progn (d 100000))
(apply 'd '(100000))
(errset (d 100000))
(mapcar 'd '(100000))
(funcall 'd 100000)
(let ((a 1)) (d 100000))
(let ((a 1) (b 2)) (d 100000))
(list 1 (d 100000))
(list 1 2 (d 100000))
(car (list (d 100000)))
(catch 'x (d 100000))
'still-running
