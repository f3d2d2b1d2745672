# time.lsp: TIME counts the evaluations a form makes.

=== The count covers the form, its subforms and the functions it calls, in its own environment
--- input
(load "time" nil)
(time 1)
(let ((x 5)) (time (* x x)))
(defun fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))
(time (fib 10))
(time (car 5))
(time 2)
--- output
> (load "time" nil)
T
> (time 1)
; 1 evaluation
1
> (let ((x 5)) (time (* x x)))
; 4 evaluations
25
> (defun fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))
FIB
> (time (fib 10))
; 2386 evaluations
55
> (time (car 5))
error: bad argument type - 5
> (time 2)
; 1 evaluation
2
> 
