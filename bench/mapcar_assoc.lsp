; Association-list work: a table pairing the numbers 0 to 999 with their
; doubles, made with MAPCAR and CONS, then looked up key by key with MAPCAR
; and ASSOC (the default EQL test) and summed with MAPC, 100 times over.
; One round sums to 999000; prints 99900000.

; The numbers 0 to n-1.
(defun count-up (n)
  (do ((i (1- n) (1- i))
       (l nil (cons i l)))
      ((< i 0) l)))

(setq keys (count-up 1000))
(setq table (mapcar 'cons keys (mapcar (lambda (k) (* 2 k)) keys)))

(defun look-up-all ()
  (mapcar (lambda (k) (cdr (assoc k table))) keys))

(defun sum (numbers)
  (let ((s 0))
    (mapc (lambda (x) (setq s (+ s x))) numbers)
    s))

(setq total 0)
(dotimes (round 100) (setq total (+ total (sum (look-up-all)))))
(print total)
