;; Large live data: a list of the numbers 999999 down to 0 built with CONS,
;; turned round with REVERSE and mapped with MAP, all three kept alive. The
;; checksum adds the last three digits of every mapped number; prints
;; (1000000 1 1000000 499500000).

;; The numbers n-1 down to 0.
(define (count-down n)
  (do ((i 0 (+ i 1))
       (l '() (cons i l)))
      ((= i n) l)))

(define (checksum l)
  (do ((p l (cdr p))
       (s 0 (+ s (remainder (car p) 1000))))
      ((null? p) s)))

(define down (count-down 1000000))
(define up (reverse down))
(define mapped (map 1+ up))
(write (list (length mapped) (car mapped) (car (last-pair mapped)) (checksum mapped)))
(newline)
