# trace.lsp: TRACE wraps a closure to show its calls nested; UNTRACE puts
# it back.

=== A recursive function's calls show nested, and UNTRACE restores it
--- input
(load "trace" nil)
(defun fact (n) (if (< n 2) 1 (* n (fact (1- n)))))
(trace fact)
(fact 3)
(trace fact)
(untrace fact)
(fact 3)
(untrace fact)
--- output
> (load "trace" nil)
T
> (defun fact (n) (if (< n 2) 1 (* n (fact (1- n)))))
FACT
> (trace fact)
(FACT)
> (fact 3)
(FACT 3)
  (FACT 2)
    (FACT 1)
    FACT returned 1
  FACT returned 2
FACT returned 6
6
> (trace fact)
(FACT)
> (untrace fact)
(FACT)
> (fact 3)
6
> (untrace fact)
(FACT)
> 

=== Several functions; UNTRACE without names; what cannot be traced
--- input
(load "trace" nil)
(defun f (x) (list x))
(defun g (x) (f x))
(trace f g)
(g 'a)
(untrace)
(g 'a)
(trace car)
(trace nothing)
(defun h () 'old)
(trace h)
(defun h () 'new)
(untrace h)
(h)
--- output
> (load "trace" nil)
T
> (defun f (x) (list x))
F
> (defun g (x) (f x))
G
> (trace f g)
(G F)
> (g 'a)
(G A)
  (F A)
  F returned (A)
G returned (A)
(A)
> (untrace)
(G F)
> (g 'a)
(A)
> (trace car)
error: not a closure - CAR
> (trace nothing)
error: unbound variable - NOTHING
> (defun h () 'old)
H
> (trace h)
(H)
> (defun h () 'new)
H
> (untrace h)
(H)
> (h)
NEW
> 
