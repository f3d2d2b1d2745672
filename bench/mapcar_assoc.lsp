; Association-list work: a table pairing the numbers 0 to 199 with their
; squares, looked up key by key with MAPCAR and ASSOC (the default EQL
; test) and summed with MAPC, 500 times over. The squares of 0 to 199 sum
; to 2646700; prints 1323350000.

(defun make-table (n)
  (do ((i 0 (1+ i))
       (table nil (cons (cons i (* i i)) table)))
      ((= i n) table)))

(setq table (make-table 200))
(setq keys (reverse (mapcar 'car table)))

(defun look-up-all ()
  (mapcar (lambda (k) (cdr (assoc k table))) keys))

(defun sum (numbers)
  (let ((s 0))
    (mapc (lambda (x) (setq s (+ s x))) numbers)
    s))

(setq total 0)
(dotimes (round 500) (setq total (+ total (sum (look-up-all)))))
(print total)
