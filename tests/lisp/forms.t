=== QUOTE and FUNCTION
--- input
(quote (a . b))
(quote)
(quote a b)
(eq (function car) car)
(let ((car 5)) (function car))
(function (lambda (x) x))
(let ((y 1)) (function (lambda (x) y)))
(setq form (quote (function (lambda (x) x))))
(eq (car (eval form)) (car (cdr form)))
(function 3)
(function nil)
(function (macro (x) x))
(function car cdr)
--- output
> (quote (a . b))
(A . B)
> (quote)
error: too few arguments - (QUOTE)
> (quote a b)
error: too many arguments - (QUOTE A B)
> (eq (function car) car)
T
> (let ((car 5)) (function car))
5
> (function (lambda (x) x))
((LAMBDA (X) X))
> (let ((y 1)) (function (lambda (x) y)))
((LAMBDA (X) Y) ((Y . 1)))
> (setq form (quote (function (lambda (x) x))))
(FUNCTION (LAMBDA (X) X))
> (eq (car (eval form)) (car (cdr form)))
T
> (function 3)
error: not a function - 3
> (function nil)
error: not a function - NIL
> (function (macro (x) x))
error: not a function - (MACRO (X) X)
> (function car cdr)
error: too many arguments - (CDR)
> 

=== LAMBDA makes a fresh lambda list that shares the body
--- input
(lambda (x) (+ x 1))
((lambda (x) (+ x 1)) 2)
(let ((y 10)) (setq g (lambda (x) (+ x y))))
(g 2)
(setq lam (quote (lambda (x) x)))
(list (eq (car (eval lam)) lam) (eq (cdr (cdr (car (eval lam)))) (cdr (cdr lam))))
(lambda)
(lambda x)
--- output
> (lambda (x) (+ x 1))
((LAMBDA (X) (+ X 1)))
> ((lambda (x) (+ x 1)) 2)
3
> (let ((y 10)) (setq g (lambda (x) (+ x y))))
((LAMBDA (X) (+ X Y)) ((Y . 10)))
> (g 2)
12
> (setq lam (quote (lambda (x) x)))
(LAMBDA (X) X)
> (list (eq (car (eval lam)) lam) (eq (cdr (cdr (car (eval lam)))) (cdr (cdr lam))))
(NIL T)
> (lambda)
error: too few arguments - (LAMBDA)
> (lambda x)
error: bad argument type - X
> 

=== BACKQUOTE expansion
--- input
(setq x (list 1 2))
(backquote (a (comma x) (comma-at x) b))
(backquote (a (comma-at x)))
(backquote (a (comma-at 5) (comma-at nil) b))
(backquote (a (comma-at (cons 1 2)) b))
(backquote (a comma x))
`(a ,@x . ,x)
(backquote (comma-at x))
(backquote (comma x))
(backquote (a (backquote (b (comma x)))))
(backquote ((a . b) . c))
(backquote 5)
(backquote (a comma))
(backquote ((comma-at)))
(backquote)
(backquote a b)
--- output
> (setq x (list 1 2))
(1 2)
> (backquote (a (comma x) (comma-at x) b))
(A (1 2) 1 2 B)
> (backquote (a (comma-at x)))
(A 1 2)
> (backquote (a (comma-at 5) (comma-at nil) b))
(A B)
> (backquote (a (comma-at (cons 1 2)) b))
(A 1 B)
> (backquote (a comma x))
(A 1 2)
> `(a ,@x . ,x)
(A 1 2 1 2)
> (backquote (comma-at x))
(COMMA-AT X)
> (backquote (comma x))
(1 2)
> (backquote (a (backquote (b (comma x)))))
(A (BACKQUOTE (B (1 2))))
> (backquote ((a . b) . c))
((A . B) . C)
> (backquote 5)
5
> (backquote (a comma))
error: bad comma expression - (BACKQUOTE (A COMMA))
> (backquote ((comma-at)))
error: bad comma-at expression - (BACKQUOTE ((COMMA-AT)))
> (backquote)
error: too few arguments - (BACKQUOTE)
> (backquote a b)
error: too many arguments - (B)
> 

=== BACKQUOTE shares nothing with its template or the spliced value
--- input
(setq x (list 1 2))
(setq tm (quote (backquote (a (b) (comma-at x) . c))))
(setq r (eval tm))
(rplaca (car (cdr r)) (quote z))
(rplaca (cdr (cdr r)) 9)
(rplacd (cdr (cdr (cdr r))) (quote d))
r
tm
x
--- output
> (setq x (list 1 2))
(1 2)
> (setq tm (quote (backquote (a (b) (comma-at x) . c))))
(BACKQUOTE (A (B) (COMMA-AT X) . C))
> (setq r (eval tm))
(A (B) 1 2 . C)
> (rplaca (car (cdr r)) (quote z))
(Z)
> (rplaca (cdr (cdr r)) 9)
(9 2 . C)
> (rplacd (cdr (cdr (cdr r))) (quote d))
(2 . D)
> r
(A (Z) 9 2 . D)
> tm
(BACKQUOTE (A (B) (COMMA-AT X) . C))
> x
(1 2)
> 

=== SETQ assigns pair by pair, innermost binding first
--- input
(setq)
(setq a 1 b (+ a 1))
(setq a 5 b)
(list a b)
(let ((a 1)) (setq a 2) a)
a
(setq 3 4)
(setq nil 4)
(setq :k 1)
:k
(setq t nil)
(if t 1 2)
--- output
> (setq)
NIL
> (setq a 1 b (+ a 1))
2
> (setq a 5 b)
error: too few arguments - (SETQ A 5 B)
> (list a b)
(5 2)
> (let ((a 1)) (setq a 2) a)
2
> a
5
> (setq 3 4)
error: bad argument type - 3
> (setq nil 4)
error: bad argument type - NIL
> (setq :k 1)
1
> :k
1
> (setq t nil)
NIL
> (if t 1 2)
2
> 

=== SETF evaluates the value before the place and stores into every place kind
--- input
(setq l (list 1 2 3))
(setf (car (progn (print 1) l)) (progn (print 2) 5))
(setf (cdr (cdr l)) (list 9))
(setf (nth 1 l) (quote b) (nth 5 l) (quote x) (nth -1 l) 0)
l
(setf (nth 65538 l) (quote c))
l
(setf (get (quote s) (quote p)) 1 (get (quote s) (quote q)) 2 (get (quote s) (quote p)) 3)
(symbol-plist (quote s))
(setf (symbol-plist (quote s)) (list (quote r) 4))
(get (quote s) (quote r))
(setq v 1)
(let ((v 2)) (setf (symbol-value (quote v)) 10) v)
(let ((v 2)) (setf v 3) v)
v
(setq arr (make-array 3))
(setf (aref arr 2) (quote z) (aref arr 0) 1)
arr
(setf (aref arr 65536) 7)
arr
(setf)
(setf a)
--- output
> (setq l (list 1 2 3))
(1 2 3)
> (setf (car (progn (print 1) l)) (progn (print 2) 5))
2
1
5
> (setf (cdr (cdr l)) (list 9))
(9)
> (setf (nth 1 l) (quote b) (nth 5 l) (quote x) (nth -1 l) 0)
0
> l
(0 B 9)
> (setf (nth 65538 l) (quote c))
C
> l
(0 B C)
> (setf (get (quote s) (quote p)) 1 (get (quote s) (quote q)) 2 (get (quote s) (quote p)) 3)
3
> (symbol-plist (quote s))
(Q 2 P 3)
> (setf (symbol-plist (quote s)) (list (quote r) 4))
(R 4)
> (get (quote s) (quote r))
4
> (setq v 1)
1
> (let ((v 2)) (setf (symbol-value (quote v)) 10) v)
2
> (let ((v 2)) (setf v 3) v)
3
> v
10
> (setq arr (make-array 3))
#(NIL NIL NIL)
> (setf (aref arr 2) (quote z) (aref arr 0) 1)
1
> arr
#(1 NIL Z)
> (setf (aref arr 65536) 7)
7
> arr
#(7 NIL Z)
> (setf)
NIL
> (setf a)
error: too few arguments - (SETF A)
> 

=== SETF errors
--- input
(setq arr (make-array 3))
(setf (aref arr 3) 0)
(setf (aref arr -1) 0)
(setf (aref (quote x) 0) 0)
(setf (aref arr (quote i)) 0)
(setf (car nil) 1)
(setf (cdr 5) 1)
(setf (car (list 1) 2) 3)
(setf (nth (quote a) nil) 1)
(setf (nth 0 5) 1)
(setf (get (quote s) 1) 1)
(setf (symbol-value 5) 1)
(setf (foo undefined) 1)
(setf (symbol-value) 1)
(setf 5 1)
(setf nil 1)
(setf ("a") 1)
(setq a 0)
(setf a 1 (car nil) 2)
a
--- output
> (setq arr (make-array 3))
#(NIL NIL NIL)
> (setf (aref arr 3) 0)
error: index out of range - 3
> (setf (aref arr -1) 0)
error: index out of range - -1
> (setf (aref (quote x) 0) 0)
error: bad argument type - X
> (setf (aref arr (quote i)) 0)
error: bad argument type - I
> (setf (car nil) 1)
error: bad argument type - NIL
> (setf (cdr 5) 1)
error: bad argument type - 5
> (setf (car (list 1) 2) 3)
error: too many arguments - (2)
> (setf (nth (quote a) nil) 1)
error: bad argument type - A
> (setf (nth 0 5) 1)
error: bad argument type - 5
> (setf (get (quote s) 1) 1)
error: bad argument type - 1
> (setf (symbol-value 5) 1)
error: bad argument type - 5
> (setf (foo undefined) 1)
error: bad place form - (SETF (FOO UNDEFINED) 1)
> (setf (symbol-value) 1)
error: too few arguments - (SETF (SYMBOL-VALUE) 1)
> (setf 5 1)
error: bad place form - (SETF 5 1)
> (setf nil 1)
error: bad place form - (SETF NIL 1)
> (setf ("a") 1)
error: bad argument type - "a"
> (setq a 0)
0
> (setf a 1 (car nil) 2)
error: bad argument type - NIL
> a
1
> 

=== DEFUN and DEFMACRO
--- input
(defun f (x) (* x 2))
(f 4)
f
(defun g ())
(g)
(defmacro m (x) (list (quote quote) x))
(m (a b))
m
(let ((f 1)) (defun f () 2) (f))
(f 4)
(defun f)
(defun f x)
(defun 5 ())
--- output
> (defun f (x) (* x 2))
F
> (f 4)
8
> f
((LAMBDA (X) (* X 2)))
> (defun g ())
G
> (g)
NIL
> (defmacro m (x) (list (quote quote) x))
M
> (m (a b))
(A B)
> m
((MACRO (X) (LIST (QUOTE QUOTE) X)))
> (let ((f 1)) (defun f () 2) (f))
2
> (f 4)
8
> (defun f)
error: too few arguments - (DEFUN F)
> (defun f x)
error: bad argument type - X
> (defun 5 ())
error: bad argument type - 5
> 
