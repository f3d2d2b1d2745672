;; Doubly recursive Fibonacci. Prints 196418.
(define (fib n)
  (if (< n 2)
      n
      (+ (fib (- n 1)) (fib (- n 2)))))

(write (fib 27))
(newline)
