# Circular lists where built-ins and the evaluator walk them: argument
# lists handed over by APPLY and the forms of calls. Every walk ends in an
# error.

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

