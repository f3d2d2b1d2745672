;; Symbolic differentiation (Gabriel's DERIV), 10000 times, counting the
;; atoms of each result. Prints (430000 <the last derivative>).

(defun deriv-aux (a) (list '/ (deriv a) a))

(defun deriv (a)
  (cond ((atom a) (cond ((eq a 'x) 1) (t 0)))
        ((eq (car a) '+) (cons '+ (mapcar 'deriv (cdr a))))
        ((eq (car a) '-) (cons '- (mapcar 'deriv (cdr a))))
        ((eq (car a) '*) (list '* a (cons '+ (mapcar 'deriv-aux (cdr a)))))
        ((eq (car a) '/)
         (list '- (list '/ (deriv (cadr a)) (caddr a))
               (list '/ (cadr a)
                     (list '* (caddr a) (caddr a) (deriv (caddr a))))))
        (t 'error)))

;; The number of atoms in an expression.
(defun atoms (e)
  (cond ((null e) 0)
        ((atom e) 1)
        (t (+ (atoms (car e)) (atoms (cdr e))))))

(defun run-derivs (times)
  (let ((total 0) (last nil))
    (dotimes (i times)
      (setq last (deriv '(+ (* 3 x x) (* a x x) (* b x) 5)))
      (setq total (+ total (atoms last))))
    (list total last)))

(print (run-derivs 10000))
