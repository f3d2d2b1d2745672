;; List building and reversal: 300 passes over lists of 10000 numbers built
;; with CONS, turned round with REVERSE, joined with APPEND and walked with
;; LENGTH, LAST-PAIR and LIST-REF. Prints 7500000.

;; The numbers n-1 down to 0.
(define (count-down n)
  (do ((i 0 (+ i 1))
       (l '() (cons i l)))
      ((= i n) l)))

(define (one-pass n)
  (let* ((down (count-down n))
         (up (reverse down))
         (both (append up down)))
    (+ (length both) (car (last-pair both)) (list-ref up (quotient n 2)))))

(define (run-passes passes n)
  (do ((i 0 (+ i 1))
       (total 0 (+ total (one-pass n))))
      ((= i passes) total)))

(write (run-passes 300 10000))
(newline)
