; List building and reversal: 300 passes over lists of 10000 numbers built
; by consing onto the front (PUSH, since CONS copies its list argument in
; newLISP), turned round with REVERSE (on a copy: newLISP's REVERSE turns
; its argument round in place), joined with APPEND and walked with LENGTH,
; LAST and NTH. Prints 7500000.

; The numbers n-1 down to 0.
(define (count-down n)
  (let ((l '()))
    (for (i 0 (- n 1))
      (push i l))
    l))

(define (one-pass n)
  (letn ((down (count-down n))
         (up (reverse (copy down)))
         (both (append up down)))
    (+ (length both) (last both) (nth (/ n 2) up))))

(define (run-passes passes n)
  (let ((total 0))
    (for (i 1 passes)
      (setq total (+ total (one-pass n))))
    total))

(println (run-passes 300 10000))
(exit)
