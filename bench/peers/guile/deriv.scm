;; Symbolic differentiation (Gabriel's DERIV), 10000 times, counting the
;; atoms of each result. Prints (430000 <the last derivative>).

(define (deriv-aux a) (list '/ (deriv a) a))

(define (deriv a)
  (cond ((not (pair? a)) (cond ((eq? a 'x) 1) (else 0)))
        ((eq? (car a) '+) (cons '+ (map deriv (cdr a))))
        ((eq? (car a) '-) (cons '- (map deriv (cdr a))))
        ((eq? (car a) '*) (list '* a (cons '+ (map deriv-aux (cdr a)))))
        ((eq? (car a) '/)
         (list '- (list '/ (deriv (cadr a)) (caddr a))
               (list '/ (cadr a)
                     (list '* (caddr a) (caddr a) (deriv (caddr a))))))
        (else 'error)))

;; The number of atoms in an expression.
(define (atoms e)
  (cond ((null? e) 0)
        ((not (pair? e)) 1)
        (else (+ (atoms (car e)) (atoms (cdr e))))))

(define (run-derivs times)
  (let ((total 0) (last #f))
    (do ((i 0 (+ i 1))) ((= i times))
      (set! last (deriv '(+ (* 3 x x) (* a x x) (* b x) 5)))
      (set! total (+ total (atoms last))))
    (list total last)))

(write (run-derivs 10000))
(newline)
