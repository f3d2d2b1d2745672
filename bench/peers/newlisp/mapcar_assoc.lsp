; Association-list work: a table of the numbers 0 to 999 and their doubles
; made with MAP and CONS, looked up key by key with MAP and ASSOC and
; summed, 100 times over. newLISP has no MAPC; DOLIST walks the list the
; same way. Prints 99900000.

; The numbers 0 to n-1.
(define (count-up n)
  (let ((l '()))
    (for (i (- n 1) 0)
      (push i l))
    l))

(setq keys (count-up 1000))
(setq table (map cons keys (map (fn (k) (* 2 k)) keys)))

(define (look-up-all)
  (map (fn (k) (last (assoc k table))) keys))

(define (sum-list numbers)
  (let ((s 0))
    (dolist (x numbers) (setq s (+ s x)))
    s))

(setq total 0)
(dotimes (r 100) (setq total (+ total (sum-list (look-up-all)))))
(println total)
(exit)
