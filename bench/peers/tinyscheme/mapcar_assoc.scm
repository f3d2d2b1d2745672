;; Association-list work: a table of the numbers 0 to 999 and their doubles
;; made with MAP and CONS, looked up key by key with MAP and ASSV and summed
;; with FOR-EACH, 100 times over. Prints 99900000.

;; The numbers 0 to n-1.
(define (count-up n)
  (let loop ((i (- n 1)) (l '()))
    (if (< i 0) l (loop (- i 1) (cons i l)))))

(define keys (count-up 1000))
(define table (map cons keys (map (lambda (k) (* 2 k)) keys)))

(define (look-up-all)
  (map (lambda (k) (cdr (assv k table))) keys))

(define (sum-list numbers)
  (let ((s 0))
    (for-each (lambda (x) (set! s (+ s x))) numbers)
    s))

(define total 0)
(let loop ((round 0))
  (if (< round 100)
      (begin (set! total (+ total (sum-list (look-up-all))))
             (loop (+ round 1)))))
(write total)
(newline)
