=== instances from :NEW and :ISNEW; :SHOW lists the receiver's own class's variables first
--- input
(DEFUN SHOWN (OBJ) (LET ((Q (CONS NIL NIL))) (OBJ :SHOW Q) (CAR Q)))
(DEFUN HEADER (OBJ) (LET ((Q (CONS NIL NIL))) (PRINC "Object is " Q) (PRIN1 OBJ Q) (PRINC ", Class is " Q) (PRIN1 (OBJ :CLASS) Q) (TERPRI Q) (CAR Q)))
(DEFUN CHECK-SHOW (OBJ) (LET ((L (SHOWN OBJ))) (MAPC (FUNCTION WRITE-CHAR) (CDR (MEMBER 10 L))) (EQUAL L (APPEND (HEADER OBJ) (CDR (MEMBER 10 L))))))
(TYPE-OF (SETQ PT (CLASS :NEW '(X Y) '(SHARED))))
(EQ (PT :ANSWER :ISNEW '(A B) '((SETQ X A) (SETQ Y B) SELF)) PT)
(TYPE-OF (SETQ P (PT :NEW 1 "two")))
(CHECK-SHOW P)
(TYPE-OF (SETQ SUB (CLASS :NEW '(Z) NIL PT)))
(TYPE-OF (SETQ S (SUB :NEW 3 4)))
(CHECK-SHOW S)
(LET ((OLD *STANDARD-OUTPUT*) (Q (CONS NIL NIL))) (SETQ *STANDARD-OUTPUT* Q) (S :SHOW) (SETQ *STANDARD-OUTPUT* OLD) (EQUAL (CAR Q) (SHOWN S)))
(EQ (P :SHOW NIL) P)
(LIST (EQ (P :CLASS) PT) (EQ (S :CLASS) SUB) (EQ (PT :CLASS) CLASS) (EQ (CLASS :CLASS) CLASS) (EQ (OBJECT :CLASS) CLASS))
(EQ (CLASS :ANSWER :LAYOUT '() '((LIST IVARS IVARCNT IVARTOTAL (EQ SUPERCLASS OBJECT)))) CLASS)
(LIST (SUB :LAYOUT) (PT :LAYOUT))
(CLASS :LAYOUT)
(OBJECT :LAYOUT)
--- output
> (DEFUN SHOWN (OBJ) (LET ((Q (CONS NIL NIL))) (OBJ :SHOW Q) (CAR Q)))
SHOWN
> (DEFUN HEADER (OBJ) (LET ((Q (CONS NIL NIL))) (PRINC "Object is " Q) (PRIN1 OBJ Q) (PRINC ", Class is " Q) (PRIN1 (OBJ :CLASS) Q) (TERPRI Q) (CAR Q)))
HEADER
> (DEFUN CHECK-SHOW (OBJ) (LET ((L (SHOWN OBJ))) (MAPC (FUNCTION WRITE-CHAR) (CDR (MEMBER 10 L))) (EQUAL L (APPEND (HEADER OBJ) (CDR (MEMBER 10 L))))))
CHECK-SHOW
> (TYPE-OF (SETQ PT (CLASS :NEW '(X Y) '(SHARED))))
:OBJECT
> (EQ (PT :ANSWER :ISNEW '(A B) '((SETQ X A) (SETQ Y B) SELF)) PT)
T
> (TYPE-OF (SETQ P (PT :NEW 1 "two")))
:OBJECT
> (CHECK-SHOW P)
  X = 1
  Y = "two"
T
> (TYPE-OF (SETQ SUB (CLASS :NEW '(Z) NIL PT)))
:OBJECT
> (TYPE-OF (SETQ S (SUB :NEW 3 4)))
:OBJECT
> (CHECK-SHOW S)
  Z = NIL
  X = 3
  Y = 4
T
> (LET ((OLD *STANDARD-OUTPUT*) (Q (CONS NIL NIL))) (SETQ *STANDARD-OUTPUT* Q) (S :SHOW) (SETQ *STANDARD-OUTPUT* OLD) (EQUAL (CAR Q) (SHOWN S)))
T
> (EQ (P :SHOW NIL) P)
T
> (LIST (EQ (P :CLASS) PT) (EQ (S :CLASS) SUB) (EQ (PT :CLASS) CLASS) (EQ (CLASS :CLASS) CLASS) (EQ (OBJECT :CLASS) CLASS))
(T T T T T)
> (EQ (CLASS :ANSWER :LAYOUT '() '((LIST IVARS IVARCNT IVARTOTAL (EQ SUPERCLASS OBJECT)))) CLASS)
T
> (LIST (SUB :LAYOUT) (PT :LAYOUT))
(((Z) 1 3 NIL) ((X Y) 2 2 T))
> (CLASS :LAYOUT)
((MESSAGES IVARS CVARS CVALS SUPERCLASS IVARCNT IVARTOTAL) 7 7 T)
> (OBJECT :LAYOUT)
(NIL 0 0 NIL)
> 

=== a method sees SELF, its arguments and the variables of its own class and above, nothing of the caller
--- input
(TYPE-OF (SETQ PT (CLASS :NEW '(X Y))))
(TYPE-OF (PT :ANSWER :ISNEW '(A B) '((SETQ X A) (SETQ Y B) SELF)))
(TYPE-OF (PT :ANSWER :PEEKZ '() '(Z)))
(TYPE-OF (PT :ANSWER :SETZ '(V) '((SETQ Z V))))
(TYPE-OF (PT :ANSWER :X '() '(X)))
(TYPE-OF (SETQ SUB (CLASS :NEW '(Z) NIL PT)))
(TYPE-OF (SUB :ANSWER :ALL '() '((LIST X Y Z))))
(TYPE-OF (SUB :ANSWER :SETALL '(A B C) '((SETQ X A Y B Z C))))
(TYPE-OF (SETQ S (SUB :NEW 1 2)))
(SETQ Z 'GLOBAL)
(S :PEEKZ)
(S :SETZ 5)
(LIST Z (S :ALL))
(S :SETALL 7 8 9)
(LIST Z (S :ALL) (S :X))
(TYPE-OF (SETQ HIDE (CLASS :NEW '(X) NIL PT)))
(TYPE-OF (HIDE :ANSWER :OWNX '() '(X)))
(TYPE-OF (HIDE :ANSWER :SETX '(V) '((SETQ X V))))
(TYPE-OF (SETQ H (HIDE :NEW 1 2)))
(LIST (H :SETX 9) (H :OWNX) (H :X))
(SETQ W 'GLOBAL)
(LET ((W 'CALLER) (X 'CALLER)) (PT :ANSWER :W '() '((LIST W X))) (LIST (S :W) W X))
(LET ((SEL :X)) (S SEL))
SELF
--- output
> (TYPE-OF (SETQ PT (CLASS :NEW '(X Y))))
:OBJECT
> (TYPE-OF (PT :ANSWER :ISNEW '(A B) '((SETQ X A) (SETQ Y B) SELF)))
:OBJECT
> (TYPE-OF (PT :ANSWER :PEEKZ '() '(Z)))
:OBJECT
> (TYPE-OF (PT :ANSWER :SETZ '(V) '((SETQ Z V))))
:OBJECT
> (TYPE-OF (PT :ANSWER :X '() '(X)))
:OBJECT
> (TYPE-OF (SETQ SUB (CLASS :NEW '(Z) NIL PT)))
:OBJECT
> (TYPE-OF (SUB :ANSWER :ALL '() '((LIST X Y Z))))
:OBJECT
> (TYPE-OF (SUB :ANSWER :SETALL '(A B C) '((SETQ X A Y B Z C))))
:OBJECT
> (TYPE-OF (SETQ S (SUB :NEW 1 2)))
:OBJECT
> (SETQ Z 'GLOBAL)
GLOBAL
> (S :PEEKZ)
GLOBAL
> (S :SETZ 5)
5
> (LIST Z (S :ALL))
(5 (1 2 NIL))
> (S :SETALL 7 8 9)
9
> (LIST Z (S :ALL) (S :X))
(5 (7 8 9) 7)
> (TYPE-OF (SETQ HIDE (CLASS :NEW '(X) NIL PT)))
:OBJECT
> (TYPE-OF (HIDE :ANSWER :OWNX '() '(X)))
:OBJECT
> (TYPE-OF (HIDE :ANSWER :SETX '(V) '((SETQ X V))))
:OBJECT
> (TYPE-OF (SETQ H (HIDE :NEW 1 2)))
:OBJECT
> (LIST (H :SETX 9) (H :OWNX) (H :X))
(9 9 1)
> (SETQ W 'GLOBAL)
GLOBAL
> (LET ((W 'CALLER) (X 'CALLER)) (PT :ANSWER :W '() '((LIST W X))) (LIST (S :W) W X))
((GLOBAL 7) CALLER CALLER)
> (LET ((SEL :X)) (S SEL))
7
> SELF
error: unbound variable - SELF
> 

=== class variables are shared by every instance of the class and of its subclasses
--- input
(TYPE-OF (SETQ CNT (CLASS :NEW '(ID) '(COUNT TAG))))
(TYPE-OF (CNT :ANSWER :ISNEW '() '((SETQ COUNT (IF COUNT (1+ COUNT) 1)) (SETQ ID COUNT) SELF)))
(TYPE-OF (CNT :ANSWER :ID '() '((LIST ID COUNT TAG))))
(TYPE-OF (CNT :ANSWER :TAG '(V) '((SETQ TAG V))))
(TYPE-OF (SETQ A (CNT :NEW) B (CNT :NEW)))
(TYPE-OF (SETQ C (CLASS :NEW '() NIL CNT)))
(TYPE-OF (SETQ D (C :NEW)))
(D :TAG 'SEEN)
(LIST (A :ID) (B :ID) (D :ID))
--- output
> (TYPE-OF (SETQ CNT (CLASS :NEW '(ID) '(COUNT TAG))))
:OBJECT
> (TYPE-OF (CNT :ANSWER :ISNEW '() '((SETQ COUNT (IF COUNT (1+ COUNT) 1)) (SETQ ID COUNT) SELF)))
:OBJECT
> (TYPE-OF (CNT :ANSWER :ID '() '((LIST ID COUNT TAG))))
:OBJECT
> (TYPE-OF (CNT :ANSWER :TAG '(V) '((SETQ TAG V))))
:OBJECT
> (TYPE-OF (SETQ A (CNT :NEW) B (CNT :NEW)))
:OBJECT
> (TYPE-OF (SETQ C (CLASS :NEW '() NIL CNT)))
:OBJECT
> (TYPE-OF (SETQ D (C :NEW)))
:OBJECT
> (D :TAG 'SEEN)
SEEN
> (LIST (A :ID) (B :ID) (D :ID))
((1 3 SEEN) (2 3 SEEN) (3 3 SEEN))
> 

=== methods: seen at once by existing instances, answered again in place, overridden below
--- input
(TYPE-OF (SETQ PT (CLASS :NEW '(X))))
(TYPE-OF (SETQ SUB (CLASS :NEW '() NIL PT)))
(TYPE-OF (SETQ P (PT :NEW)))
(TYPE-OF (SETQ S (SUB :NEW)))
(TYPE-OF (PT :ANSWER :F '() '(1)))
(TYPE-OF (PT :ANSWER :G '(&OPTIONAL V &REST R) '((LIST V R))))
(LIST (P :F) (S :F) (S :G) (S :G 1 2 3))
(TYPE-OF (PT :ANSWER :F '(N) '((SETQ X N) (+ N 1))))
(TYPE-OF (SUB :ANSWER :G '() '(:SUB)))
(TYPE-OF (PT :ANSWER :EMPTY '() '()))
(LIST (P :F 1) (S :F 2) (P :G) (S :G) (P :EMPTY))
(TYPE-OF (CLASS :ANSWER :SELECTORS '() '((MAPCAR (FUNCTION CAR) MESSAGES))))
(LIST (PT :SELECTORS) (SUB :SELECTORS))
(TYPE-OF (PT :ANSWER :REDEFINE '() '((PT :ANSWER :REDEFINE '() '('NEW)) (GC) 'OLD)))
(LIST (P :REDEFINE) (P :REDEFINE))
--- output
> (TYPE-OF (SETQ PT (CLASS :NEW '(X))))
:OBJECT
> (TYPE-OF (SETQ SUB (CLASS :NEW '() NIL PT)))
:OBJECT
> (TYPE-OF (SETQ P (PT :NEW)))
:OBJECT
> (TYPE-OF (SETQ S (SUB :NEW)))
:OBJECT
> (TYPE-OF (PT :ANSWER :F '() '(1)))
:OBJECT
> (TYPE-OF (PT :ANSWER :G '(&OPTIONAL V &REST R) '((LIST V R))))
:OBJECT
> (LIST (P :F) (S :F) (S :G) (S :G 1 2 3))
(1 1 (NIL NIL) (1 (2 3)))
> (TYPE-OF (PT :ANSWER :F '(N) '((SETQ X N) (+ N 1))))
:OBJECT
> (TYPE-OF (SUB :ANSWER :G '() '(:SUB)))
:OBJECT
> (TYPE-OF (PT :ANSWER :EMPTY '() '()))
:OBJECT
> (LIST (P :F 1) (S :F 2) (P :G) (S :G) (P :EMPTY))
(2 3 (NIL NIL) :SUB NIL)
> (TYPE-OF (CLASS :ANSWER :SELECTORS '() '((MAPCAR (FUNCTION CAR) MESSAGES))))
:OBJECT
> (LIST (PT :SELECTORS) (SUB :SELECTORS))
((:EMPTY :G :F) (:G))
> (TYPE-OF (PT :ANSWER :REDEFINE '() '((PT :ANSWER :REDEFINE '() '('NEW)) (GC) 'OLD)))
:OBJECT
> (LIST (P :REDEFINE) (P :REDEFINE))
(OLD NEW)
> 

=== :NEW with and without an :ISNEW of the class's own; :NEW answered by a metaclass
--- input
(TYPE-OF (SETQ K (CLASS :NEW '(A))))
(TYPE-OF (K :NEW))
(K :NEW 1)
(TYPE-OF (K :ANSWER :ISNEW '(V &OPTIONAL W) '((SETQ A (LIST V W)) SELF)))
(TYPE-OF (K :ANSWER :A '() '(A)))
(LIST ((K :NEW 1) :A) ((K :NEW 1 2) :A))
(K :NEW)
(K :NEW 1 2 3)
(TYPE-OF (SETQ META (CLASS :NEW '(MADE) NIL CLASS)))
(TYPE-OF (META :ANSWER :NEW '() '((SETQ MADE (IF MADE (1+ MADE) 1)) (SELF :SENDSUPER :NEW))))
(TYPE-OF (META :ANSWER :MADE '() '(MADE)))
(TYPE-OF (SETQ KM (META :NEW '(N))))
(TYPE-OF (KM :ANSWER :ISNEW '() '((SETQ N (IF N (1+ N) 1)) SELF)))
(TYPE-OF (KM :ANSWER :N '() '(N)))
(LIST ((KM :NEW) :N) ((KM :NEW) :N) (KM :MADE))
--- output
> (TYPE-OF (SETQ K (CLASS :NEW '(A))))
:OBJECT
> (TYPE-OF (K :NEW))
:OBJECT
> (K :NEW 1)
error: too many arguments - (1)
> (TYPE-OF (K :ANSWER :ISNEW '(V &OPTIONAL W) '((SETQ A (LIST V W)) SELF)))
:OBJECT
> (TYPE-OF (K :ANSWER :A '() '(A)))
:OBJECT
> (LIST ((K :NEW 1) :A) ((K :NEW 1 2) :A))
((1 NIL) (1 2))
> (K :NEW)
error: too few arguments - (K :NEW)
> (K :NEW 1 2 3)
error: too many arguments - (K :NEW 1 2 3)
> (TYPE-OF (SETQ META (CLASS :NEW '(MADE) NIL CLASS)))
:OBJECT
> (TYPE-OF (META :ANSWER :NEW '() '((SETQ MADE (IF MADE (1+ MADE) 1)) (SELF :SENDSUPER :NEW))))
:OBJECT
> (TYPE-OF (META :ANSWER :MADE '() '(MADE)))
:OBJECT
> (TYPE-OF (SETQ KM (META :NEW '(N))))
:OBJECT
> (TYPE-OF (KM :ANSWER :ISNEW '() '((SETQ N (IF N (1+ N) 1)) SELF)))
:OBJECT
> (TYPE-OF (KM :ANSWER :N '() '(N)))
:OBJECT
> (LIST ((KM :NEW) :N) ((KM :NEW) :N) (KM :MADE))
(2 2 2)
> 

=== :SENDSUPER starts above the receiver's own class
--- input
(TYPE-OF (SETQ PT (CLASS :NEW '(X))))
(TYPE-OF (SETQ SUB (CLASS :NEW '() NIL PT)))
(TYPE-OF (PT :ANSWER :WHO '(&REST R) '((CONS 'PT R))))
(TYPE-OF (SUB :ANSWER :WHO '(&REST R) '((CONS 'SUB (SELF :SENDSUPER :WHO 1 2)))))
(TYPE-OF (PT :ANSWER :UP '() '((SELF :SENDSUPER :WHO))))
(TYPE-OF (SETQ P (PT :NEW)))
(TYPE-OF (SETQ S (SUB :NEW)))
(S :WHO)
(S :UP)
(P :UP)
(EQ (S :SENDSUPER :CLASS) SUB)
(TYPE-OF (SETQ O (OBJECT :NEW)))
(O :SENDSUPER :CLASS)
(S :SENDSUPER)
(S :SENDSUPER 5)
--- output
> (TYPE-OF (SETQ PT (CLASS :NEW '(X))))
:OBJECT
> (TYPE-OF (SETQ SUB (CLASS :NEW '() NIL PT)))
:OBJECT
> (TYPE-OF (PT :ANSWER :WHO '(&REST R) '((CONS 'PT R))))
:OBJECT
> (TYPE-OF (SUB :ANSWER :WHO '(&REST R) '((CONS 'SUB (SELF :SENDSUPER :WHO 1 2)))))
:OBJECT
> (TYPE-OF (PT :ANSWER :UP '() '((SELF :SENDSUPER :WHO))))
:OBJECT
> (TYPE-OF (SETQ P (PT :NEW)))
:OBJECT
> (TYPE-OF (SETQ S (SUB :NEW)))
:OBJECT
> (S :WHO)
(SUB PT 1 2)
> (S :UP)
(PT)
> (P :UP)
error: no method for this message - :WHO
> (EQ (S :SENDSUPER :CLASS) SUB)
T
> (TYPE-OF (SETQ O (OBJECT :NEW)))
:OBJECT
> (O :SENDSUPER :CLASS)
error: no method for this message - :CLASS
> (S :SENDSUPER)
error: too few arguments - (S :SENDSUPER)
> (S :SENDSUPER 5)
error: bad argument type - 5
> 

=== an error inside a method: the break loop sees the method's variables, the top level gets its own back
--- input
(TYPE-OF (SETQ PT (CLASS :NEW '(X Y))))
(TYPE-OF (PT :ANSWER :ISNEW '(A B) '((SETQ X A) (SETQ Y B) SELF)))
(TYPE-OF (PT :ANSWER :BOOM '(V) '((CAR X))))
(TYPE-OF (PT :ANSWER :ALL '() '((LIST X Y))))
(TYPE-OF (SETQ P (PT :NEW 1 2)))
(SETQ *BREAKENABLE* T)
(P :BOOM 'ARG)
(LIST X Y V (EQ SELF P))
(SETQ X 'FIXED)
(CLEAN-UP)
(LIST (BOUNDP 'X) (BOUNDP 'V) (BOUNDP 'SELF) (P :ALL))
--- output
> (TYPE-OF (SETQ PT (CLASS :NEW '(X Y))))
:OBJECT
> (TYPE-OF (PT :ANSWER :ISNEW '(A B) '((SETQ X A) (SETQ Y B) SELF)))
:OBJECT
> (TYPE-OF (PT :ANSWER :BOOM '(V) '((CAR X))))
:OBJECT
> (TYPE-OF (PT :ANSWER :ALL '() '((LIST X Y))))
:OBJECT
> (TYPE-OF (SETQ P (PT :NEW 1 2)))
:OBJECT
> (SETQ *BREAKENABLE* T)
T
> (P :BOOM 'ARG)
error: bad argument type - 1
1:> (LIST X Y V (EQ SELF P))
(1 2 ARG T)
1:> (SETQ X 'FIXED)
FIXED
1:> (CLEAN-UP)
[ abort to previous level ]
> (LIST (BOUNDP 'X) (BOUNDP 'V) (BOUNDP 'SELF) (P :ALL))
(NIL NIL NIL (FIXED 2))
> 

=== errors of message sending and of the built-in methods
--- input
(TYPE-OF (SETQ PT (CLASS :NEW '(X Y))))
(TYPE-OF (SETQ P (PT :NEW)))
(P :FOO)
(P (MAKE-SYMBOL "LOST") (LIST 1 2))
(P 5)
(P)
(P :NEW)
(APPLY P NIL)
(PT :ANSWER 5 NIL NIL)
(PT :ANSWER :F 5 NIL)
(PT :ANSWER :F NIL)
(P :CLASS 1)
(P :SHOW 5)
(CLASS :NEW)
(CLASS :NEW 5)
(CLASS :NEW NIL 5)
(CLASS :NEW NIL NIL 5)
(CLASS :NEW NIL NIL PT 1)
(CLASS :NEW (QUOTE (Z)) NIL P)
(TYPE-OF (CLASS :ANSWER :HACK '(SLOT V) '((IF (EQ SLOT 'IVARS) (SETQ IVARS V) (SETQ MESSAGES (CONS (CONS :BAD V) MESSAGES))) NIL)))
(PT :HACK 'MESSAGES 5)
(P :BAD)
(TYPE-OF (PT :ANSWER :SETY '(V) '((SETQ Y V))))
(PT :HACK 'IVARS '(X))
(LIST (P :SETY 3) Y)
(TYPE-OF (SETQ MC (CLASS :NEW NIL NIL CLASS)))
(TYPE-OF (MC :ANSWER :ISNEW '() '(SELF)))
(TYPE-OF (SETQ I (MC :NEW)))
(I :NEW)
--- output
> (TYPE-OF (SETQ PT (CLASS :NEW '(X Y))))
:OBJECT
> (TYPE-OF (SETQ P (PT :NEW)))
:OBJECT
> (P :FOO)
error: no method for this message - :FOO
> (P (MAKE-SYMBOL "LOST") (LIST 1 2))
error: no method for this message - LOST
> (P 5)
error: bad argument type - 5
> (P)
error: too few arguments - (P)
> (P :NEW)
error: no method for this message - :NEW
> (APPLY P NIL)
error: bad function - (APPLY P NIL)
> (PT :ANSWER 5 NIL NIL)
error: bad argument type - 5
> (PT :ANSWER :F 5 NIL)
error: bad argument type - 5
> (PT :ANSWER :F NIL)
error: too few arguments - (PT :ANSWER :F NIL)
> (P :CLASS 1)
error: too many arguments - (1)
> (P :SHOW 5)
error: bad argument type - 5
> (CLASS :NEW)
error: too few arguments - (CLASS :NEW)
> (CLASS :NEW 5)
error: bad argument type - 5
> (CLASS :NEW NIL 5)
error: bad argument type - 5
> (CLASS :NEW NIL NIL 5)
error: bad argument type - 5
> (CLASS :NEW NIL NIL PT 1)
error: too many arguments - (1)
> (CLASS :NEW (QUOTE (Z)) NIL P)
error: bad value for instance variable count - (CLASS :NEW (QUOTE (Z)) NIL P)
> (TYPE-OF (CLASS :ANSWER :HACK '(SLOT V) '((IF (EQ SLOT 'IVARS) (SETQ IVARS V) (SETQ MESSAGES (CONS (CONS :BAD V) MESSAGES))) NIL)))
:OBJECT
> (PT :HACK 'MESSAGES 5)
NIL
> (P :BAD)
error: bad method - (P :BAD)
> (TYPE-OF (PT :ANSWER :SETY '(V) '((SETQ Y V))))
:OBJECT
> (PT :HACK 'IVARS '(X))
NIL
> (LIST (P :SETY 3) Y)
(3 3)
> (TYPE-OF (SETQ MC (CLASS :NEW NIL NIL CLASS)))
:OBJECT
> (TYPE-OF (MC :ANSWER :ISNEW '() '(SELF)))
:OBJECT
> (TYPE-OF (SETQ I (MC :NEW)))
:OBJECT
> (I :NEW)
error: bad value for instance variable count - (I :NEW)
> 

=== circular variable lists and superclass chains are reported, never walked for ever
--- input
(setq r (list 'a 'b))
(progn (rplacd (cdr r) r) nil)
(class :new r)
(setq cv (list 'c1 'c2))
(type-of (setq k (class :new '(x) cv)))
(progn (rplacd (cdr cv) cv) nil)
(type-of (k :answer :peek '() '(zz)))
((k :new) :peek)
(type-of (class :answer :ring '() '((setq superclass self) self)))
(type-of (setq k2 (class :new '())))
(progn (k2 :ring) nil)
(k2 :new)
--- output
> (setq r (list 'a 'b))
(A B)
> (progn (rplacd (cdr r) r) nil)
NIL
> (class :new r)
error: circular list - (CLASS :NEW R)
> (setq cv (list 'c1 'c2))
(C1 C2)
> (type-of (setq k (class :new '(x) cv)))
:OBJECT
> (progn (rplacd (cdr cv) cv) nil)
NIL
> (type-of (k :answer :peek '() '(zz)))
:OBJECT
> ((k :new) :peek)
error: circular list - ((K :NEW) :PEEK)
> (type-of (class :answer :ring '() '((setq superclass self) self)))
:OBJECT
> (type-of (setq k2 (class :new '())))
:OBJECT
> (progn (k2 :ring) nil)
NIL
> (k2 :new)
error: circular list - (K2 :NEW)
> 

=== long class lists are searched to their end; circular MESSAGES lists and superclass chains are reported
--- input
(setq junk nil)
(progn (dotimes (i 4100) (setq junk (cons (gensym) junk))) (length junk))
(type-of (setq k (class :new '(x) (append junk '(lastcv)))))
(type-of (k :answer :setlast '(v) '((setq lastcv v))))
(type-of (k :answer :getlast '() '(lastcv)))
(type-of (k :answer :getg '() '(gvar)))
(setq gvar 'global)
(type-of (setq o (k :new)))
(o :setlast 7)
(list (o :getlast) (o :getg) (boundp 'lastcv))
(type-of (class :answer :messages! '(m) '((setq messages m) self)))
(type-of (setq k3 (class :new '())))
(type-of (setq o3 (k3 :new)))
(type-of (k3 :messages! (append (mapcar (lambda (s) (list s nil)) junk) (list (list :hit nil ''found)))))
(o3 :hit)
(o3 :miss)
(setq ring (list (list :a nil 1) (list :b nil 2)))
(progn (rplacd (cdr ring) ring) nil)
(type-of (k3 :messages! ring))
(list (o3 :a) (o3 :b))
(o3 :c)
(k3 :answer :d '() '(4))
(type-of (class :answer :ring '() '((setq superclass self) self)))
(type-of (setq k5 (class :new '())))
(type-of (k5 :answer :peek '() '(zz)))
(type-of (setq o5 (k5 :new)))
(progn (k5 :ring) nil)
(o5 :peek)
--- output
> (setq junk nil)
NIL
> (progn (dotimes (i 4100) (setq junk (cons (gensym) junk))) (length junk))
4100
> (type-of (setq k (class :new '(x) (append junk '(lastcv)))))
:OBJECT
> (type-of (k :answer :setlast '(v) '((setq lastcv v))))
:OBJECT
> (type-of (k :answer :getlast '() '(lastcv)))
:OBJECT
> (type-of (k :answer :getg '() '(gvar)))
:OBJECT
> (setq gvar 'global)
GLOBAL
> (type-of (setq o (k :new)))
:OBJECT
> (o :setlast 7)
7
> (list (o :getlast) (o :getg) (boundp 'lastcv))
(7 GLOBAL NIL)
> (type-of (class :answer :messages! '(m) '((setq messages m) self)))
:OBJECT
> (type-of (setq k3 (class :new '())))
:OBJECT
> (type-of (setq o3 (k3 :new)))
:OBJECT
> (type-of (k3 :messages! (append (mapcar (lambda (s) (list s nil)) junk) (list (list :hit nil ''found)))))
:OBJECT
> (o3 :hit)
FOUND
> (o3 :miss)
error: no method for this message - :MISS
> (setq ring (list (list :a nil 1) (list :b nil 2)))
((:A NIL 1) (:B NIL 2))
> (progn (rplacd (cdr ring) ring) nil)
NIL
> (type-of (k3 :messages! ring))
:OBJECT
> (list (o3 :a) (o3 :b))
(1 2)
> (o3 :c)
error: circular list - (O3 :C)
> (k3 :answer :d '() '(4))
error: circular list - (K3 :ANSWER :D (QUOTE NIL) (QUOTE (4)))
> (type-of (class :answer :ring '() '((setq superclass self) self)))
:OBJECT
> (type-of (setq k5 (class :new '())))
:OBJECT
> (type-of (k5 :answer :peek '() '(zz)))
:OBJECT
> (type-of (setq o5 (k5 :new)))
:OBJECT
> (progn (k5 :ring) nil)
NIL
> (o5 :peek)
error: circular list - (O5 :PEEK)
> 

=== a MESSAGES list may hold entries that are not pairs: a send passes over them
--- input
(type-of (class :answer :messages! '(m) '((setq messages m) self)))
(type-of (setq k (class :new '())))
(type-of (setq o (k :new)))
(type-of (k :messages! (list 5 :hit "hit" 2.5 (list :hit nil ''found))))
(o :hit)
--- output
> (type-of (class :answer :messages! '(m) '((setq messages m) self)))
:OBJECT
> (type-of (setq k (class :new '())))
:OBJECT
> (type-of (setq o (k :new)))
:OBJECT
> (type-of (k :messages! (list 5 :hit "hit" 2.5 (list :hit nil ''found))))
:OBJECT
> (o :hit)
FOUND
> 

=== a send or a variable lookup sees every change to its class made since the last one: lists, slots, methods
--- input
(SETQ A 'GA)
(SETQ B 'GB)
(SETQ C 'GC)
(SETQ S 'GS)
(TYPE-OF (CLASS :ANSWER :IVARS '() '(IVARS)))
(TYPE-OF (CLASS :ANSWER :CVARS '() '(CVARS)))
(TYPE-OF (CLASS :ANSWER :MESSAGES '() '(MESSAGES)))
(TYPE-OF (CLASS :ANSWER :SET-MESSAGES '(M) '((SETQ MESSAGES M))))
(TYPE-OF (CLASS :ANSWER :SET-SUPER '(K) '((SETQ SUPERCLASS K))))
(TYPE-OF (SETQ TOP (CLASS :NEW '())))
(TYPE-OF (TOP :ANSWER :WHO '() '('TOP)))
(TYPE-OF (SETQ K (CLASS :NEW '(A B) '(S) TOP)))
(TYPE-OF (K :ANSWER :ISNEW '() '((SETQ A 1) (SETQ B 2) (SETQ S 3) SELF)))
(TYPE-OF (K :ANSWER :GET '() '((LIST A B S C))))
(TYPE-OF (K :ANSWER :WHO '() '('K)))
(TYPE-OF (SETQ O (K :NEW)))
(LIST (O :GET) (RPLACA (K :IVARS) 'C) (O :GET))
(LIST (O :GET) (RPLACD (K :IVARS) NIL) (O :GET))
(LIST (O :GET) (RPLACA (K :CVARS) 'A) (O :GET))
(LIST (O :WHO) (RPLACA (ASSOC :WHO (K :MESSAGES)) :GONE) (O :WHO))
(LIST (O :WHO) (LENGTH (RPLACD (K :MESSAGES) (CONS (CONS :WHO '(() 'BACK)) (CDR (K :MESSAGES))))) (O :WHO))
(LIST (O :WHO) (TYPE-OF (K :ANSWER :WHO '() '('ONE))) (O :WHO) (TYPE-OF (K :ANSWER :WHO '() '('TWO))) (O :WHO))
(TYPE-OF (SETQ SO ((CLASS :NEW '() NIL K) :NEW)))
(LIST (SO :WHO) (TYPE-OF ((SO :CLASS) :ANSWER :WHO '() '('SUB))) (SO :WHO))
(LIST (O :WHO) (K :SET-MESSAGES NIL) (O :WHO) (TYPE-OF (K :SET-SUPER OBJECT)) (ERRSET (O :WHO)))
--- output
> (SETQ A 'GA)
GA
> (SETQ B 'GB)
GB
> (SETQ C 'GC)
GC
> (SETQ S 'GS)
GS
> (TYPE-OF (CLASS :ANSWER :IVARS '() '(IVARS)))
:OBJECT
> (TYPE-OF (CLASS :ANSWER :CVARS '() '(CVARS)))
:OBJECT
> (TYPE-OF (CLASS :ANSWER :MESSAGES '() '(MESSAGES)))
:OBJECT
> (TYPE-OF (CLASS :ANSWER :SET-MESSAGES '(M) '((SETQ MESSAGES M))))
:OBJECT
> (TYPE-OF (CLASS :ANSWER :SET-SUPER '(K) '((SETQ SUPERCLASS K))))
:OBJECT
> (TYPE-OF (SETQ TOP (CLASS :NEW '())))
:OBJECT
> (TYPE-OF (TOP :ANSWER :WHO '() '('TOP)))
:OBJECT
> (TYPE-OF (SETQ K (CLASS :NEW '(A B) '(S) TOP)))
:OBJECT
> (TYPE-OF (K :ANSWER :ISNEW '() '((SETQ A 1) (SETQ B 2) (SETQ S 3) SELF)))
:OBJECT
> (TYPE-OF (K :ANSWER :GET '() '((LIST A B S C))))
:OBJECT
> (TYPE-OF (K :ANSWER :WHO '() '('K)))
:OBJECT
> (TYPE-OF (SETQ O (K :NEW)))
:OBJECT
> (LIST (O :GET) (RPLACA (K :IVARS) 'C) (O :GET))
((1 2 3 GC) (C B) (GA 2 3 1))
> (LIST (O :GET) (RPLACD (K :IVARS) NIL) (O :GET))
((GA 2 3 1) (C) (GA GB 3 1))
> (LIST (O :GET) (RPLACA (K :CVARS) 'A) (O :GET))
((GA GB 3 1) (A) (3 GB GS 1))
> (LIST (O :WHO) (RPLACA (ASSOC :WHO (K :MESSAGES)) :GONE) (O :WHO))
(K (:GONE NIL (QUOTE K)) TOP)
> (LIST (O :WHO) (LENGTH (RPLACD (K :MESSAGES) (CONS (CONS :WHO '(() 'BACK)) (CDR (K :MESSAGES))))) (O :WHO))
(TOP 4 BACK)
> (LIST (O :WHO) (TYPE-OF (K :ANSWER :WHO '() '('ONE))) (O :WHO) (TYPE-OF (K :ANSWER :WHO '() '('TWO))) (O :WHO))
(BACK :OBJECT ONE :OBJECT TWO)
> (TYPE-OF (SETQ SO ((CLASS :NEW '() NIL K) :NEW)))
:OBJECT
> (LIST (SO :WHO) (TYPE-OF ((SO :CLASS) :ANSWER :WHO '() '('SUB))) (SO :WHO))
(TWO :OBJECT SUB)
> (LIST (O :WHO) (K :SET-MESSAGES NIL) (O :WHO) (TYPE-OF (K :SET-SUPER OBJECT)) (ERRSET (O :WHO)))
error: no method for this message - :WHO
(TWO NIL TOP :OBJECT NIL)
> 

=== a class's list changed through a binding spliced into it (by SETQ, by a LET* binding) or by POKE is seen at the next lookup
--- input
(SETQ B 'GB)
(SETQ X 'GX)
(TYPE-OF (CLASS :ANSWER :SET-IVARS '(L) '((SETQ IVARS L))))
(TYPE-OF (CLASS :ANSWER :IVARCNT '() '(IVARCNT)))
(TYPE-OF (SETQ K (CLASS :NEW '(A B))))
(TYPE-OF (K :ANSWER :ISNEW '() '((SETQ A 1) (SETQ B 2) SELF)))
(TYPE-OF (K :ANSWER :GET-B '() '(B)))
(TYPE-OF (K :ANSWER :GET-X '() '(X)))
(TYPE-OF (SETQ O (K :NEW)))
(LET* ((E (FUNCTION (LAMBDA ()))) (W (PROGN (SETQ CELL (CDR E)) (RPLACA CELL 'X) (TYPE-OF (K :SET-IVARS CELL)) (O :GET-X))) (V (O :GET-X))) (LIST W V))
(SETQ SET-X (LET ((X 'END)) (FUNCTION (LAMBDA (V) (SETQ X V)))))
(TYPE-OF (K :SET-IVARS (CAR (CAR (CDR SET-X)))))
(LIST (O :GET-B) (SET-X 7) (O :GET-B) (SET-X (LIST 'B)) (O :GET-B))
(LIST (O :GET-B) (POKE (+ (ADDRESS-OF (K :IVARCNT)) 2) 1) (O :GET-B))
--- output
> (SETQ B 'GB)
GB
> (SETQ X 'GX)
GX
> (TYPE-OF (CLASS :ANSWER :SET-IVARS '(L) '((SETQ IVARS L))))
:OBJECT
> (TYPE-OF (CLASS :ANSWER :IVARCNT '() '(IVARCNT)))
:OBJECT
> (TYPE-OF (SETQ K (CLASS :NEW '(A B))))
:OBJECT
> (TYPE-OF (K :ANSWER :ISNEW '() '((SETQ A 1) (SETQ B 2) SELF)))
:OBJECT
> (TYPE-OF (K :ANSWER :GET-B '() '(B)))
:OBJECT
> (TYPE-OF (K :ANSWER :GET-X '() '(X)))
:OBJECT
> (TYPE-OF (SETQ O (K :NEW)))
:OBJECT
> (LET* ((E (FUNCTION (LAMBDA ()))) (W (PROGN (SETQ CELL (CDR E)) (RPLACA CELL 'X) (TYPE-OF (K :SET-IVARS CELL)) (O :GET-X))) (V (O :GET-X))) (LIST W V))
(1 GX)
> (SETQ SET-X (LET ((X 'END)) (FUNCTION (LAMBDA (V) (SETQ X V)))))
((LAMBDA (V) (SETQ X V)) ((X . END)))
> (TYPE-OF (K :SET-IVARS (CAR (CAR (CDR SET-X)))))
:CONS
> (LIST (O :GET-B) (SET-X 7) (O :GET-B) (SET-X (LIST 'B)) (O :GET-B))
(GB 7 GB (B) 2)
> (LIST (O :GET-B) (POKE (+ (ADDRESS-OF (K :IVARCNT)) 2) 1) (O :GET-B))
(2 1 GB)
> 
