=== EVAL sees LET bindings; SET and SYMBOL-VALUE touch only the global value
--- input
(SETQ X 10)
(LET ((X 1)) (LIST (EVAL (QUOTE X)) (SYMBOL-VALUE (QUOTE X))))
(LET ((X 1)) (SET (QUOTE X) 5) X)
X
(LET ((Y 1)) (SYMBOL-VALUE (QUOTE Y)))
(SET NIL 1)
--- output
> (SETQ X 10)
10
> (LET ((X 1)) (LIST (EVAL (QUOTE X)) (SYMBOL-VALUE (QUOTE X))))
(1 10)
> (LET ((X 1)) (SET (QUOTE X) 5) X)
1
> X
5
> (LET ((Y 1)) (SYMBOL-VALUE (QUOTE Y)))
error: unbound variable - Y
> (SET NIL 1)
error: bad argument type - NIL
> 

=== SYMBOL-VALUE asks again after each continue until the symbol has a value
--- input
(SETQ *BREAKENABLE* T)
(LIST (SYMBOL-VALUE (QUOTE Z)) 2)
(CONTINUE)
(SETQ Z 7)
(CONTINUE)
--- output
> (SETQ *BREAKENABLE* T)
T
> (LIST (SYMBOL-VALUE (QUOTE Z)) 2)
error: unbound variable - Z
if continued: try evaluating symbol again
1:> (CONTINUE)
[ continue from break loop ]
error: unbound variable - Z
if continued: try evaluating symbol again
1:> (SETQ Z 7)
7
1:> (CONTINUE)
[ continue from break loop ]
(7 2)
> 

=== APPLY and FUNCALL: symbols, closures, no second evaluation, bad functions
--- input
(SETQ X 10)
(APPLY (QUOTE +) (QUOTE (1 2)))
(FUNCALL (QUOTE +) 1 2)
(DEFUN ADD2 (A B) (+ A B))
(APPLY (QUOTE ADD2) (LIST 3 4))
(LET ((F (FUNCTION CAR))) (FUNCALL (QUOTE F) (QUOTE (1 2))))
(FUNCALL (LAMBDA (V) (LIST V V)) 3)
(APPLY (QUOTE LIST) (QUOTE (X Y)))
(APPLY + 5)
(APPLY (QUOTE ADD2) (LIST 1))
(DEFMACRO M (V) V)
(APPLY (QUOTE M) NIL)
(APPLY (QUOTE IF) NIL)
(FUNCALL)
--- output
> (SETQ X 10)
10
> (APPLY (QUOTE +) (QUOTE (1 2)))
3
> (FUNCALL (QUOTE +) 1 2)
3
> (DEFUN ADD2 (A B) (+ A B))
ADD2
> (APPLY (QUOTE ADD2) (LIST 3 4))
7
> (LET ((F (FUNCTION CAR))) (FUNCALL (QUOTE F) (QUOTE (1 2))))
1
> (FUNCALL (LAMBDA (V) (LIST V V)) 3)
(3 3)
> (APPLY (QUOTE LIST) (QUOTE (X Y)))
(X Y)
> (APPLY + 5)
error: bad argument type - 5
> (APPLY (QUOTE ADD2) (LIST 1))
error: too few arguments - (APPLY (QUOTE ADD2) (LIST 1))
> (DEFMACRO M (V) V)
M
> (APPLY (QUOTE M) NIL)
error: bad function type - (APPLY (QUOTE M) NIL)
> (APPLY (QUOTE IF) NIL)
error: bad function - (APPLY (QUOTE IF) NIL)
> (FUNCALL)
error: too few arguments - (FUNCALL)
> 

=== GENSYM: sequence, counter and prefix changes, 16-bit counter, errors
--- input
(GENSYM)
(GENSYM)
(GENSYM 10)
(GENSYM "TMP")
(GENSYM)
(GENSYM NIL)
(GENSYM (QUOTE A))
(GENSYM 1 2)
(GENSYM "G")
(GENSYM 32767)
(GENSYM)
(GENSYM 65539)
(EQ (GENSYM 5) (INTERN "G5"))
(EVAL (GENSYM ":K"))
--- output
> (GENSYM)
G1
> (GENSYM)
G2
> (GENSYM 10)
G10
> (GENSYM "TMP")
TMP11
> (GENSYM)
TMP12
> (GENSYM NIL)
error: bad argument type - NIL
> (GENSYM (QUOTE A))
error: bad argument type - A
> (GENSYM 1 2)
error: too many arguments - (2)
> (GENSYM "G")
G1
> (GENSYM 32767)
G32767
> (GENSYM)
G-32768
> (GENSYM 65539)
G3
> (EQ (GENSYM 5) (INTERN "G5"))
NIL
> (EVAL (GENSYM ":K"))
:K6
> 

=== GENSYM keeps names within 100 characters by shortening the prefix
--- input
(SETQ S "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")
(GENSYM (STRCAT S S))
(GENSYM -123)
--- output
> (SETQ S "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")
"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"
> (GENSYM (STRCAT S S))
XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX1
> (GENSYM -123)
XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX-123
> 

=== INTERN, MAKE-SYMBOL and SYMBOL-NAME
--- input
(EQ (INTERN "FOO") (QUOTE FOO))
(EQ (MAKE-SYMBOL "FOO") (QUOTE FOO))
(MAKE-SYMBOL "FOO")
(INTERN "NIL")
(EQ (INTERN "foo") (QUOTE FOO))
(EQ (INTERN "foo") (INTERN "foo"))
(SYMBOL-NAME (INTERN "foo"))
(EQ (SYMBOL-NAME (QUOTE FOO)) (SYMBOL-NAME (QUOTE FOO)))
(MAKE-SYMBOL (QUOTE FOO))
(SYMBOL-NAME NIL)
--- output
> (EQ (INTERN "FOO") (QUOTE FOO))
T
> (EQ (MAKE-SYMBOL "FOO") (QUOTE FOO))
NIL
> (MAKE-SYMBOL "FOO")
FOO
> (INTERN "NIL")
NIL
> (EQ (INTERN "foo") (QUOTE FOO))
NIL
> (EQ (INTERN "foo") (INTERN "foo"))
T
> (SYMBOL-NAME (INTERN "foo"))
"foo"
> (EQ (SYMBOL-NAME (QUOTE FOO)) (SYMBOL-NAME (QUOTE FOO)))
T
> (MAKE-SYMBOL (QUOTE FOO))
error: bad argument type - FOO
> (SYMBOL-NAME NIL)
error: bad argument type - NIL
> 

=== Property lists: PUTPROP replaces in place, REMPROP, GET, SYMBOL-PLIST
--- input
(PUTPROP (QUOTE P) 1 (QUOTE A))
(PUTPROP (QUOTE P) 2 (QUOTE B))
(PUTPROP (QUOTE P) 3 (QUOTE A))
(SYMBOL-PLIST (QUOTE P))
(GET (QUOTE P) (QUOTE A))
(REMPROP (QUOTE P) (QUOTE A))
(SYMBOL-PLIST (QUOTE P))
(GET (QUOTE P) (QUOTE A))
(GET (QUOTE P) 5)
(PUTPROP (QUOTE P) 1)
--- output
> (PUTPROP (QUOTE P) 1 (QUOTE A))
1
> (PUTPROP (QUOTE P) 2 (QUOTE B))
2
> (PUTPROP (QUOTE P) 3 (QUOTE A))
3
> (SYMBOL-PLIST (QUOTE P))
(B 2 A 3)
> (GET (QUOTE P) (QUOTE A))
3
> (REMPROP (QUOTE P) (QUOTE A))
NIL
> (SYMBOL-PLIST (QUOTE P))
(B 2)
> (GET (QUOTE P) (QUOTE A))
NIL
> (GET (QUOTE P) 5)
error: bad argument type - 5
> (PUTPROP (QUOTE P) 1)
error: too few arguments - (PUTPROP (QUOTE P) 1)
> 

=== HASH of names and strings, sizes taken as 16 bits, size 0 refused
--- input
(HASH "A" 10)
(HASH (QUOTE A) 10)
(HASH "AB" 199)
(HASH "" 199)
(HASH "AB" -10)
(HASH "AB" 65546)
(HASH 5 10)
(HASH "A" (QUOTE B))
(HASH "A" 0)
--- output
> (HASH "A" 10)
5
> (HASH (QUOTE A) 10)
5
> (HASH "AB" 199)
127
> (HASH "" 199)
0
> (HASH "AB" -10)
6
> (HASH "AB" 65546)
6
> (HASH 5 10)
error: bad argument type - 5
> (HASH "A" (QUOTE B))
error: bad argument type - B
> (HASH "A" 0)
error: division by zero - (HASH "A" 0)
> 

=== MAKE-ARRAY and AREF bounds
--- input
(SETQ A (MAKE-ARRAY 3))
(AREF A 2)
(AREF A 3)
(AREF A -1)
(AREF A 65538)
(AREF A 65539)
(MAKE-ARRAY 0)
(AREF (MAKE-ARRAY 0) 0)
(AREF (QUOTE (1)) 0)
(MAKE-ARRAY -1)
(MAKE-ARRAY 20000)
--- output
> (SETQ A (MAKE-ARRAY 3))
#(NIL NIL NIL)
> (AREF A 2)
NIL
> (AREF A 3)
error: array index out of bounds - 3
> (AREF A -1)
error: array index out of bounds - -1
> (AREF A 65538)
NIL
> (AREF A 65539)
error: array index out of bounds - 65539
> (MAKE-ARRAY 0)
#()
> (AREF (MAKE-ARRAY 0) 0)
error: array index out of bounds - 0
> (AREF (QUOTE (1)) 0)
error: bad argument type - (1)
> (MAKE-ARRAY -1)
error: insufficient vector space - (MAKE-ARRAY -1)
> (MAKE-ARRAY 20000)
error: insufficient vector space - (MAKE-ARRAY 20000)
> 

=== ERROR and CERROR without break loops
--- input
(ERROR "oops")
(ERROR "oops" NIL)
(ERROR "bad thing" (QUOTE (1 2)))
(CERROR "go on" "failed" 7)
(ERROR 5)
(ERROR "oops" 1 2)
--- output
> (ERROR "oops")
error: oops
> (ERROR "oops" NIL)
error: oops - NIL
> (ERROR "bad thing" (QUOTE (1 2)))
error: bad thing - (1 2)
> (CERROR "go on" "failed" 7)
error: failed - 7
> (ERROR 5)
error: bad argument type - 5
> (ERROR "oops" 1 2)
error: too many arguments - (2)
> 

=== CERROR and BREAK return NIL when continued; BREAK ignores *BREAKENABLE*
--- input
(LIST (BREAK) 2)
(CONTINUE)
(BREAK "stop here" 42)
(CLEAN-UP)
(SETQ *BREAKENABLE* T)
(LIST (CERROR "go on" "failed" 7) 1)
(CONTINUE)
(BREAK 5)
(CLEAN-UP)
--- output
> (LIST (BREAK) 2)
break: **BREAK**
1:> (CONTINUE)
[ continue from break loop ]
(NIL 2)
> (BREAK "stop here" 42)
break: stop here - 42
1:> (CLEAN-UP)
[ abort to previous level ]
> (SETQ *BREAKENABLE* T)
T
> (LIST (CERROR "go on" "failed" 7) 1)
error: failed - 7
if continued: go on
1:> (CONTINUE)
[ continue from break loop ]
(NIL 1)
> (BREAK 5)
error: bad argument type - 5
1:> (CLEAN-UP)
[ abort to previous level ]
> 

=== Leaving break loops: CONTINUE refused for ERROR, CLEAN-UP one level, TOP-LEVEL all
--- input
(SETQ *BREAKENABLE* T)
(ERROR "first")
(CONTINUE)
(ERROR "second")
(CLEAN-UP)
(TOP-LEVEL 1)
(TOP-LEVEL)
(CONTINUE)
(CLEAN-UP)
(TOP-LEVEL)
--- output
> (SETQ *BREAKENABLE* T)
T
> (ERROR "first")
error: first
1:> (CONTINUE)
error: this error can't be continued
1:> (ERROR "second")
error: second
2:> (CLEAN-UP)
[ abort to previous level ]
1:> (TOP-LEVEL 1)
error: too many arguments - (1)
2:> (TOP-LEVEL)
[ back to the top level ]
> (CONTINUE)
error: not in a break loop
> (CLEAN-UP)
error: not in a break loop
> (TOP-LEVEL)
[ back to the top level ]
> 

=== EVALHOOK: a counting hook sees every form beneath, in the caller's environment
--- input
(SETQ COUNT 0)
(DEFUN COUNTER (FORM ENV) (SETQ COUNT (+ COUNT 1)) (EVALHOOK FORM COUNTER NIL ENV))
(EVALHOOK (QUOTE (+ 1 (* 2 3))) COUNTER NIL)
COUNT
(LET ((Y 5)) (EVALHOOK (QUOTE (+ Y 1)) COUNTER NIL))
COUNT
(LIST (EVALHOOK (QUOTE *APPLYHOOK*) NIL (QUOTE AH)) *EVALHOOK* *APPLYHOOK*)
(LET ((X 1)) (LIST (EVALHOOK (QUOTE X) NIL NIL (QUOTE (((X . 42))))) X))
(EVALHOOK 1 NIL NIL 5)
--- output
> (SETQ COUNT 0)
0
> (DEFUN COUNTER (FORM ENV) (SETQ COUNT (+ COUNT 1)) (EVALHOOK FORM COUNTER NIL ENV))
COUNTER
> (EVALHOOK (QUOTE (+ 1 (* 2 3))) COUNTER NIL)
7
> COUNT
6
> (LET ((Y 5)) (EVALHOOK (QUOTE (+ Y 1)) COUNTER NIL))
6
> COUNT
9
> (LIST (EVALHOOK (QUOTE *APPLYHOOK*) NIL (QUOTE AH)) *EVALHOOK* *APPLYHOOK*)
(AH NIL NIL)
> (LET ((X 1)) (LIST (EVALHOOK (QUOTE X) NIL NIL (QUOTE (((X . 42))))) X))
(42 1)
> (EVALHOOK 1 NIL NIL 5)
error: bad argument type - 5
> 


=== a hook set by any write of *EVALHOOK*'s global value acts at the next evaluation; a binding of *EVALHOOK* is no hook
--- input
(DEFUN H (F E) (ERROR "hooked" F))
(PROGN (SETQ *EVALHOOK* H) (+ 1 2))
(+ 1 2)
(PROGN (SET (QUOTE *EVALHOOK*) H) (+ 1 2))
(PROGN (SETF (SYMBOL-VALUE (QUOTE *EVALHOOK*)) H) (+ 1 2))
(PROGN (APPLY (FUNCTION SET) (LIST (QUOTE *EVALHOOK*) H)) (+ 1 2))
(PROGN (MAPC (FUNCTION SET) (LIST (QUOTE *EVALHOOK*)) (LIST H)) (+ 1 2))
(LET ((*EVALHOOK* 5)) (SETQ *EVALHOOK* H) (+ 1 2))
(LIST (EVALHOOK 5 H NIL) (+ 1 2))
(EVALHOOK (QUOTE (+ 1 2)) H NIL)
--- output
> (DEFUN H (F E) (ERROR "hooked" F))
H
> (PROGN (SETQ *EVALHOOK* H) (+ 1 2))
error: hooked - (+ 1 2)
> (+ 1 2)
3
> (PROGN (SET (QUOTE *EVALHOOK*) H) (+ 1 2))
error: hooked - (+ 1 2)
> (PROGN (SETF (SYMBOL-VALUE (QUOTE *EVALHOOK*)) H) (+ 1 2))
error: hooked - (+ 1 2)
> (PROGN (APPLY (FUNCTION SET) (LIST (QUOTE *EVALHOOK*) H)) (+ 1 2))
error: hooked - (+ 1 2)
> (PROGN (MAPC (FUNCTION SET) (LIST (QUOTE *EVALHOOK*)) (LIST H)) (+ 1 2))
error: hooked - (+ 1 2)
> (LET ((*EVALHOOK* 5)) (SETQ *EVALHOOK* H) (+ 1 2))
3
> (LIST (EVALHOOK 5 H NIL) (+ 1 2))
(5 3)
> (EVALHOOK (QUOTE (+ 1 2)) H NIL)
error: hooked - +
> 

=== a hook that POKE writes into *EVALHOOK*'s value, or RPLACD once POKE has made the symbol a CONS, acts at the next evaluation
--- input
(DEFUN H (F E) (ERROR "hooked" F))
(PROGN (SETQ A (+ (ADDRESS-OF (QUOTE *EVALHOOK*)) 6) C (ADDRESS-OF H)) NIL)
(PROGN (POKE A (LOGAND C 65535)) (+ 1 2))
(+ 1 2)
(SETQ S (QUOTE *EVALHOOK*))
(POKE (ADDRESS-OF S) 3)
(PROGN (RPLACD S H) (+ 1 2))
(+ 1 2)
--- output
> (DEFUN H (F E) (ERROR "hooked" F))
H
> (PROGN (SETQ A (+ (ADDRESS-OF (QUOTE *EVALHOOK*)) 6) C (ADDRESS-OF H)) NIL)
NIL
> (PROGN (POKE A (LOGAND C 65535)) (+ 1 2))
error: bad function - (PROGN (POKE A (LOGAND C 65535)) (+ 1 2))
> (+ 1 2)
3
> (SETQ S (QUOTE *EVALHOOK*))
*EVALHOOK*
> (POKE (ADDRESS-OF S) 3)
3
> (PROGN (RPLACD S H) (+ 1 2))
error: hooked - (+ 1 2)
> (+ 1 2)
3
> 

=== EVALHOOK's environment may hold entries that are not pairs: a lookup and an assignment pass over them
--- input
(setq e '((x 5 "x" 2.5 (x . 42))))
(list (evalhook 'x nil nil e) (evalhook '(setq x 7) nil nil e) e)
--- output
> (setq e '((x 5 "x" 2.5 (x . 42))))
((X 5 "x" 2.5 (X . 42)))
> (list (evalhook 'x nil nil e) (evalhook '(setq x 7) nil nil e) e)
(42 7 ((X 5 "x" 2.5 (X . 7))))
> 

=== a binding that holds *UNBOUND* leaves its variable unbound: local, instance or global, through an object frame or not
--- input
(let ((x '*unbound*)) x)
(progn (setq c (class :new '(v))) 'c)
(progn (c :answer :isnew '() '((setq v '*unbound*) self)) 'isnew)
(progn (c :answer :get '() '(v)) 'get)
(progn (c :answer :local '() '((let ((q '*unbound*)) q))) 'local)
(progn (c :answer :global '() '(w)) 'global)
(progn (setq o (c :new)) 'o)
(o :get)
(o :local)
(setq w 5)
(o :global)
(setq w '*unbound*)
(o :global)
--- output
> (let ((x '*unbound*)) x)
error: unbound variable - X
> (progn (setq c (class :new '(v))) 'c)
C
> (progn (c :answer :isnew '() '((setq v '*unbound*) self)) 'isnew)
ISNEW
> (progn (c :answer :get '() '(v)) 'get)
GET
> (progn (c :answer :local '() '((let ((q '*unbound*)) q))) 'local)
LOCAL
> (progn (c :answer :global '() '(w)) 'global)
GLOBAL
> (progn (setq o (c :new)) 'o)
O
> (o :get)
error: unbound variable - V
> (o :local)
error: unbound variable - Q
> (setq w 5)
5
> (o :global)
5
> (setq w '*unbound*)
*UNBOUND*
> (o :global)
error: unbound variable - W
> 
