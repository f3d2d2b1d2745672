; Symbolic differentiation (Gabriel's DERIV), 10000 times, counting the
; atoms of each result. Prints (430000 <the last derivative>).

(define (deriv-aux a) (list '/ (deriv a) a))

(define (deriv a)
  (cond ((atom? a) (cond ((= a 'x) 1) (true 0)))
        ((= (first a) '+) (cons '+ (map deriv (rest a))))
        ((= (first a) '-) (cons '- (map deriv (rest a))))
        ((= (first a) '*) (list '* a (cons '+ (map deriv-aux (rest a)))))
        ((= (first a) '/)
         (list '- (list '/ (deriv (nth 1 a)) (nth 2 a))
               (list '/ (nth 1 a)
                     (list '* (nth 2 a) (nth 2 a) (deriv (nth 2 a))))))
        (true 'error)))

; The number of atoms in an expression.
(define (atoms e)
  (cond ((= e '()) 0)
        ((atom? e) 1)
        (true (+ (atoms (first e)) (atoms (rest e))))))

(define (run-derivs times)
  (let ((total 0) (last-one nil))
    (dotimes (i times)
      (setq last-one (deriv '(+ (* 3 x x) (* a x x) (* b x) 5)))
      (setq total (+ total (atoms last-one))))
    (list total last-one)))

(println (run-derivs 10000))
(exit)
