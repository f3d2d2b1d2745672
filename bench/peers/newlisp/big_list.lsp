; Large live data: a list of the numbers 999999 down to 0 built by consing
; onto the front (PUSH, since CONS copies its list argument in newLISP),
; turned round with REVERSE (on a copy: newLISP's REVERSE works in place)
; and mapped with MAP, all three kept alive. The checksum adds the last
; three digits of every mapped number; prints (1000000 1 1000000 499500000).

; The numbers n-1 down to 0.
(define (count-down n)
  (let ((l '()))
    (for (i 0 (- n 1))
      (push i l))
    l))

(define (checksum l)
  (let ((s 0))
    (dolist (x l)
      (setq s (+ s (% x 1000))))
    s))

(setq down (count-down 1000000))
(setq up (reverse (copy down)))
(setq mapped (map (fn (x) (+ x 1)) up))
(println (list (length mapped) (first mapped) (last mapped) (checksum mapped)))
(exit)
