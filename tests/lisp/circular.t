# Circular lists where built-ins, special forms and the evaluator walk
# them: argument lists handed over by APPLY, forms, clause, key, binding,
# template and lambda lists. Every walk ends in an error, or goes on only
# as a loop the program can leave.

=== a circular argument list through APPLY ends in the error its built-in gives, and the session goes on
--- input
(SETQ C (LIST 1 2))
(PROGN (RPLACD (CDR C) C) NIL)
(SETQ N (LIST NIL NIL))
(PROGN (RPLACD (CDR N) N) NIL)
(SETQ S (LIST "a" "b"))
(PROGN (RPLACD (CDR S) S) NIL)
(APPLY '+ C)
(APPLY 'MAX C)
(APPLY 'LOGAND C)
(APPLY '* (CONS 2.5 C))
(APPLY '- (CONS 1 (CONS 2.5 C)))
(APPLY 'STRCAT S)
(APPLY 'LIST C)
(APPLY 'APPEND N)
(APPLY 'NCONC N)
(APPLY 'MAPC (CONS 'CAR N))
(APPLY 'FUNCALL (CONS '+ C))
(APPLY 'CONS C)
(APPLY (LAMBDA (A B) A) C)
(APPLY (LAMBDA (&REST R) (CAR R)) C)
(APPLY '+ (LIST 1 2 3 4))
--- output
> (SETQ C (LIST 1 2))
(1 2)
> (PROGN (RPLACD (CDR C) C) NIL)
NIL
> (SETQ N (LIST NIL NIL))
(NIL NIL)
> (PROGN (RPLACD (CDR N) N) NIL)
NIL
> (SETQ S (LIST "a" "b"))
("a" "b")
> (PROGN (RPLACD (CDR S) S) NIL)
NIL
> (APPLY '+ C)
error: circular list - (APPLY (QUOTE +) C)
> (APPLY 'MAX C)
error: circular list - (APPLY (QUOTE MAX) C)
> (APPLY 'LOGAND C)
error: circular list - (APPLY (QUOTE LOGAND) C)
> (APPLY '* (CONS 2.5 C))
error: circular list - (APPLY (QUOTE *) (CONS 2.5 C))
> (APPLY '- (CONS 1 (CONS 2.5 C)))
error: circular list - (APPLY (QUOTE -) (CONS 1 (CONS 2.5 C)))
> (APPLY 'STRCAT S)
error: circular list - (APPLY (QUOTE STRCAT) S)
> (APPLY 'LIST C)
error: circular list - (APPLY (QUOTE LIST) C)
> (APPLY 'APPEND N)
error: circular list - (APPLY (QUOTE APPEND) N)
> (APPLY 'NCONC N)
error: circular list - (APPLY (QUOTE NCONC) N)
> (APPLY 'MAPC (CONS 'CAR N))
error: circular list - (APPLY (QUOTE MAPC) (CONS (QUOTE CAR) N))
> (APPLY 'FUNCALL (CONS '+ C))
error: circular list - (APPLY (QUOTE FUNCALL) (CONS (QUOTE +) C))
> (APPLY 'CONS C)
error: too many arguments - (1 2 1 ...)
> (APPLY (LAMBDA (A B) A) C)
error: too many arguments - (APPLY (LAMBDA (A B) A) C)
> (APPLY (LAMBDA (&REST R) (CAR R)) C)
1
> (APPLY '+ (LIST 1 2 3 4))
10
> 


=== a circular form ends in circular list while its arguments are evaluated
--- input
(SETQ F (LIST 'LIST 1 2 3))
(PROGN (RPLACD (CDDDR F) (CDR F)) NIL)
(EVAL F)
(SETQ G (LIST '+ 1 2))
(PROGN (RPLACD (CDDR G) (CDR G)) NIL)
(EVAL G)
(SETQ H (LIST (LIST 'LAMBDA '(&REST R) '(CAR R)) 1))
(PROGN (RPLACD (CDR H) (CDR H)) NIL)
(EVAL H)
(EVAL (LIST 'LIST 1 2 3 4))
--- output
> (SETQ F (LIST 'LIST 1 2 3))
(LIST 1 2 3)
> (PROGN (RPLACD (CDDDR F) (CDR F)) NIL)
NIL
> (EVAL F)
error: circular list - (LIST 1 2 3 1 2 ...)
> (SETQ G (LIST '+ 1 2))
(+ 1 2)
> (PROGN (RPLACD (CDDR G) (CDR G)) NIL)
NIL
> (EVAL G)
error: circular list - (+ 1 2 ...)
> (SETQ H (LIST (LIST 'LAMBDA '(&REST R) '(CAR R)) 1))
((LAMBDA (&REST R) (CAR R)) 1)
> (PROGN (RPLACD (CDR H) (CDR H)) NIL)
NIL
> (EVAL H)
error: circular list - ((LAMBDA (&REST R) (CAR R)) 1 ...)
> (EVAL (LIST 'LIST 1 2 3 4))
(1 2 3 4)
> 


=== special forms and lambda lists that walk a circle without evaluating end in circular list; loops over a circle still leave by RETURN and THROW
--- input
(SETQ K (LIST 1 2))
(PROGN (RPLACD (CDR K) K) NIL)
(EVAL (LIST 'CASE 3 (LIST K 'FOUND)))
(EVAL (LIST 'CASE 2 (LIST K ''FOUND)))
(SETQ CL (LIST '((1) ONE)))
(PROGN (RPLACD CL CL) NIL)
(EVAL (CONS 'CASE (CONS 3 CL)))
(SETQ B (LIST 'X 'Y))
(PROGN (RPLACD (CDR B) B) NIL)
(EVAL (LIST 'LET B 1))
(SETQ TM (LIST 'A 'B))
(PROGN (RPLACD (CDR TM) TM) NIL)
(EVAL (LIST 'BACKQUOTE TM))
`(A ,@K)
(SETQ OPT (LIST '&OPTIONAL 'X 'Y))
(PROGN (RPLACD (CDDR OPT) (CDR OPT)) NIL)
(FUNCALL (EVAL (LIST 'LAMBDA OPT 'X)) 5 6 7)
(SETQ AUX (LIST '&AUX 'X))
(PROGN (RPLACD (CDR AUX) (CDR AUX)) NIL)
(FUNCALL (EVAL (LIST 'LAMBDA AUX 'X)))
(DOLIST (X K) (IF (= X 2) (RETURN 'STOPPED)))
(MAPC (LAMBDA (X) (IF (= X 2) (THROW 'OUT 'THROWN))) K)
(CATCH 'OUT (MAPC (LAMBDA (X) (IF (= X 2) (THROW 'OUT 'THROWN))) K))
--- output
> (SETQ K (LIST 1 2))
(1 2)
> (PROGN (RPLACD (CDR K) K) NIL)
NIL
> (EVAL (LIST 'CASE 3 (LIST K 'FOUND)))
error: circular list - (CASE 3 ((1 2 1 ...) FOUND))
> (EVAL (LIST 'CASE 2 (LIST K ''FOUND)))
FOUND
> (SETQ CL (LIST '((1) ONE)))
(((1) ONE))
> (PROGN (RPLACD CL CL) NIL)
NIL
> (EVAL (CONS 'CASE (CONS 3 CL)))
error: circular list - (CASE 3 ((1) ONE) ((1) ONE) ...)
> (SETQ B (LIST 'X 'Y))
(X Y)
> (PROGN (RPLACD (CDR B) B) NIL)
NIL
> (EVAL (LIST 'LET B 1))
error: circular list - (LET (X Y X ...) 1)
> (SETQ TM (LIST 'A 'B))
(A B)
> (PROGN (RPLACD (CDR TM) TM) NIL)
NIL
> (EVAL (LIST 'BACKQUOTE TM))
error: circular list - (BACKQUOTE (A B A ...))
> `(A ,@K)
error: circular list - (BACKQUOTE (A (COMMA-AT K)))
> (SETQ OPT (LIST '&OPTIONAL 'X 'Y))
(&OPTIONAL X Y)
> (PROGN (RPLACD (CDDR OPT) (CDR OPT)) NIL)
NIL
> (FUNCALL (EVAL (LIST 'LAMBDA OPT 'X)) 5 6 7)
error: circular list - (FUNCALL (EVAL (LIST (QUOTE LAMBDA) OPT (QUOTE X))) 5 6 7)
> (SETQ AUX (LIST '&AUX 'X))
(&AUX X)
> (PROGN (RPLACD (CDR AUX) (CDR AUX)) NIL)
NIL
> (FUNCALL (EVAL (LIST 'LAMBDA AUX 'X)))
error: circular list - (FUNCALL (EVAL (LIST (QUOTE LAMBDA) AUX (QUOTE X))))
> (DOLIST (X K) (IF (= X 2) (RETURN 'STOPPED)))
STOPPED
> (MAPC (LAMBDA (X) (IF (= X 2) (THROW 'OUT 'THROWN))) K)
error: no target for THROW - (THROW (QUOTE OUT) (QUOTE THROWN))
> (CATCH 'OUT (MAPC (LAMBDA (X) (IF (= X 2) (THROW 'OUT 'THROWN))) K))
THROWN
> 


=== a property list or tag body made circular: GET and GO of a missing name end in "circular list"
--- input
(PUTPROP 'SYM 1 'A)
(SETQ PL (SYMBOL-PLIST 'SYM))
(PROGN (RPLACD (CDR PL) PL) NIL)
(GET 'SYM 'ZZ)
(GET 'SYM 'A)
(SETQ F (LIST 'PROG NIL 'TOP '(GO ZZ)))
(PROGN (RPLACD (CDDDR F) (CDDR F)) NIL)
(EVAL F)
--- output
> (PUTPROP 'SYM 1 'A)
1
> (SETQ PL (SYMBOL-PLIST 'SYM))
(A 1)
> (PROGN (RPLACD (CDR PL) PL) NIL)
NIL
> (GET 'SYM 'ZZ)
error: circular list - (GET (QUOTE SYM) (QUOTE ZZ))
> (GET 'SYM 'A)
1
> (SETQ F (LIST 'PROG NIL 'TOP '(GO ZZ)))
(PROG NIL TOP (GO ZZ))
> (PROGN (RPLACD (CDDDR F) (CDDR F)) NIL)
NIL
> (EVAL F)
error: circular list - (GO ZZ)
> 

=== an Environment made circular through a closure: looking a variable up or assigning it ends in "circular list"
--- input
(defun spin (f) (rplacd (cdr f) (cdr f)))
(let ((a 1)) (spin (function (lambda () a))) a)
(let ((a 1)) (spin (function (lambda () a))) zzz)
(let ((a 1)) (spin (function (lambda () a))) (setq zzz 2))
(let ((a 1)) (rplacd (car (cdr (function (lambda () a)))) (car (cdr (function (lambda () a))))) zzz)
(let ((a 1) (b 2)) (rplacd (cdr (function (lambda () a))) nil) (list a b))
(+ 1 2)
--- output
> (defun spin (f) (rplacd (cdr f) (cdr f)))
SPIN
> (let ((a 1)) (spin (function (lambda () a))) a)
1
> (let ((a 1)) (spin (function (lambda () a))) zzz)
error: circular list - (LET ((A 1)) (SPIN (FUNCTION (LAMBDA NIL A))) ZZZ)
> (let ((a 1)) (spin (function (lambda () a))) (setq zzz 2))
error: circular list - (SETQ ZZZ 2)
> (let ((a 1)) (rplacd (car (cdr (function (lambda () a)))) (car (cdr (function (lambda () a))))) zzz)
error: circular list - (LET ((A 1)) (RPLACD (CAR (CDR (FUNCTION (LAMBDA NIL A)))) (CAR (CDR (FUNCTION (LAMBDA NIL A))))) ZZZ)
> (let ((a 1) (b 2)) (rplacd (cdr (function (lambda () a))) nil) (list a b))
(1 2)
> (+ 1 2)
3
> 
