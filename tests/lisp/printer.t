# The printer: every kind of value in its escaped and plain forms.

=== lists, dotted lists and quote forms print in full
--- input
'(nil (nil) (a . b) (a b . z) 'x #'f)
--- output
> '(nil (nil) (a . b) (a b . z) 'x #'f)
(NIL (NIL) (A . B) (A B . Z) (QUOTE X) (FUNCTION F))
> 

=== numbers
--- input
'(0 -5 2147483647 1.0 100000.0 1000000.0 0.0001 0.00001 -2.5 3.14159265 1e300)
--- output
> '(0 -5 2147483647 1.0 100000.0 1000000.0 0.0001 0.00001 -2.5 3.14159265 1e300)
(0 -5 2147483647 1 100000 1e+06 0.0001 1e-05 -2.5 3.14159 1e+300)
> 

=== strings with and without escapes
--- input
(prin1 "tab\tnl\nq\"bs\\")
(princ "tab\tnl\nq\"bs\\")
(prin1 (string 27))
(prin1 (strcat (string 12) (string 233)))
--- output
> (prin1 "tab\tnl\nq\"bs\\")
"tab\tnl\nq"bs\\""tab\tnl\nq"bs\\"
> (princ "tab\tnl\nq\"bs\\")
tab	nl
q"bs\"tab\tnl\nq"bs\\"
> (prin1 (string 27))
"\e""\e"
> (prin1 (strcat (string 12) (string 233)))
"\014\351""\014\351"
> 

=== symbols print their names as they are
--- input
(intern "lower case (x)")
--- output
> (intern "lower case (x)")
lower case (x)
> 

=== arrays print their elements in the same mode
--- input
(let ((a (make-array 3))) (setf (aref a 1) 1) (setf (aref a 2) "a") (print a) (princ a) nil)
--- output
> (let ((a (make-array 3))) (setf (aref a 1) 1) (setf (aref a 2) "a") (print a) (princ a) nil)
#(NIL 1 "a")
#(NIL 1 a)NIL
> 

=== circular lists and deep nesting stay printable
--- input
(let ((x (list 1 2 3))) (rplacd (cddr x) x) x)
(let ((x (list 1))) (rplaca x x) (flatsize x))
--- output
> (let ((x (list 1 2 3))) (rplacd (cddr x) x) x)
(1 2 3 1 2 3 ...)
> (let ((x (list 1))) (rplaca x x) (flatsize x))
20005
> 


=== a structure looping through both a car and a cdr prints in bounded time
--- input
(setq x (list 1 2))
(rplacd (cdr x) x)
(progn (rplaca x x) nil)
(numberp (flatsize x))
--- output
> (setq x (list 1 2))
(1 2)
> (rplacd (cdr x) x)
(2 1 2 ...)
> (progn (rplaca x x) nil)
NIL
> (numberp (flatsize x))
T
> 
