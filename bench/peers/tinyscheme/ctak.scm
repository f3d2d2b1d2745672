;; Takeuchi's function with every result passed back by a non-local exit
;; to the point that encloses each call (Gabriel's CTAK). TinyScheme has no
;; tagged CATCH and THROW; an escape through CALL/CC is the Scheme form of
;; the same exit. Prints 8.
(define (ctak x y z)
  (call-with-current-continuation
   (lambda (k) (ctak-aux k x y z))))

(define (ctak-aux k x y z)
  (if (not (< y x))
      (k z)
      (ctak-aux k
                (call-with-current-continuation
                 (lambda (k) (ctak-aux k (- x 1) y z)))
                (call-with-current-continuation
                 (lambda (k) (ctak-aux k (- y 1) z x)))
                (call-with-current-continuation
                 (lambda (k) (ctak-aux k (- z 1) x y))))))

(write (ctak 22 14 7))
(newline)
