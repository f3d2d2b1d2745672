;; Takeuchi's function with every result thrown to the enclosing catch
;; (Gabriel's CTAK), with Guile's CATCH and THROW: the handler gets the
;; tag and the thrown value. Prints 8.
(define (catch-ctak thunk)
  (catch 'ctak thunk (lambda (tag value) value)))

(define (ctak x y z)
  (catch-ctak (lambda () (ctak-aux x y z))))

(define (ctak-aux x y z)
  (if (not (< y x))
      (throw 'ctak z)
      (ctak-aux (catch-ctak (lambda () (ctak-aux (- x 1) y z)))
                (catch-ctak (lambda () (ctak-aux (- y 1) z x)))
                (catch-ctak (lambda () (ctak-aux (- z 1) x y))))))

(write (ctak 22 14 7))
(newline)
