;; List building and reversal: 300 passes over lists of 10000 numbers built
;; with CONS, turned round with REVERSE, joined with APPEND and walked with
;; LENGTH, LAST-PAIR and LIST-REF. Prints 7500000.

;; The numbers n-1 down to 0.
(define (count-down n)
  (let loop ((i 0) (l '()))
    (if (= i n) l (loop (+ i 1) (cons i l)))))

(define (one-pass n)
  (let* ((down (count-down n))
         (up (reverse down))
         (both (append up down)))
    (+ (length both) (car (last-pair both)) (list-ref up (quotient n 2)))))

(define (run-passes passes n)
  (let loop ((i 0) (total 0))
    (if (= i passes) total (loop (+ i 1) (+ total (one-pass n))))))

(write (run-passes 300 10000))
(newline)
