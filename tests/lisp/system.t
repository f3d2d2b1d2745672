=== LOAD: announcing, echoing, names of either case, missing and failing files
--- file x.lsp
(SETQ X 10)
(PRINT (QUOTE HI))
(* X 2)
--- file bad.lsp
(CAR 5)
(PRINT 2)
--- input
(LOAD "x")
X
(LOAD (QUOTE X) NIL)
(LOAD "x" NIL T)
(LOAD (QUOTE NOSUCH))
(LOAD "nosuch" NIL)
(LOAD "bad")
(LOAD 5)
(LOAD "x" T T T)
--- output
> (LOAD "x")
; loading "x.lsp"
HI
T
> X
10
> (LOAD (QUOTE X) NIL)
HI
T
> (LOAD "x" NIL T)
10
HI
HI
20
T
> (LOAD (QUOTE NOSUCH))
; loading "NOSUCH.lsp"
NIL
> (LOAD "nosuch" NIL)
NIL
> (LOAD "bad")
; loading "bad.lsp"
error: bad argument type - 5
NIL
> (LOAD 5)
error: bad argument type - 5
> (LOAD "x" T T T)
error: too many arguments - (T)
> 

=== TRANSCRIPT: each file holds the dialogue from its start to its end
--- input
(TRANSCRIPT)
(TRANSCRIPT "a.txt")
(+ 1 2)
(TRANSCRIPT "b.txt")
(PRINC "x")
(TRANSCRIPT "nodir/c.txt")
(TRANSCRIPT 5)
--- output
> (TRANSCRIPT)
NIL
> (TRANSCRIPT "a.txt")
T
> (+ 1 2)
3
> (TRANSCRIPT "b.txt")
T
> (PRINC "x")
x"x"
> (TRANSCRIPT "nodir/c.txt")
NIL
> (TRANSCRIPT 5)
error: bad argument type - 5
> 
--- expect-file a.txt escaped
T\r\n> (+ 1 2)\r\n3\r\n> (TRANSCRIPT "b.txt")\r\n
--- expect-file b.txt escaped
T\r\n> (PRINC "x")\r\nx"x"\r\n> (TRANSCRIPT "nodir/c.txt")\r\n

=== EXIT ends the run at once with status 0 and closes the transcript
--- input
(TRANSCRIPT "t.txt")
(EXIT)
(PRINT 1)
--- output
> (TRANSCRIPT "t.txt")
T
> (EXIT)
--- status
0
--- expect-file t.txt escaped
T\r\n> (EXIT)\r\n

=== EXIT with a status from 0 to 255 ends the run with it, as EXIT does
--- input
(EXIT 256)
(EXIT -1)
(EXIT "3")
(EXIT 3 4)
(TRANSCRIPT "t.txt")
(EXIT 3)
(PRINT 1)
--- output
> (EXIT 256)
error: bad argument type - 256
> (EXIT -1)
error: bad argument type - -1
> (EXIT "3")
error: bad argument type - "3"
> (EXIT 3 4)
error: too many arguments - (4)
> (TRANSCRIPT "t.txt")
T
> (EXIT 3)
--- status
3
--- expect-file t.txt escaped
T\r\n> (EXIT 3)\r\n

=== ALLOC and EXPAND: segment sizes, counts, and what MEM reports for them
--- input
(DEFUN NUMBERS (Q) (LET ((X (READ Q))) (COND ((NULL X) NIL) ((NUMBERP X) (CONS X (NUMBERS Q))) (T (NUMBERS Q)))))
(DEFUN FIGURES () (LET ((Q (CONS NIL NIL)) (OUT *STANDARD-OUTPUT*)) (SETQ *STANDARD-OUTPUT* Q) (MEM) (SETQ *STANDARD-OUTPUT* OUT) (NUMBERS Q)))
(DEFUN CHANGE (A B) (LIST (- (NTH 0 B) (NTH 0 A)) (- (NTH 2 B) (NTH 2 A)) (NTH 3 B) (- (NTH 4 B) (NTH 4 A))))
(DEFUN FIVE-CHARACTERS () (STRCAT "abc" "de"))
(PROGN (SETQ V NIL) (SETQ S NIL) (FIGURES) (GC) (SETQ A (FIGURES)) (NTH 3 A))
(ALLOC 100)
(EXPAND 2)
(PROGN (SETQ V (MAKE-ARRAY 10)) (SETQ S (FIVE-CHARACTERS)) (GC) (CHANGE A (FIGURES)))
(LIST (ALLOC 2000) (EXPAND 0) (EXPAND -1) (ALLOC 0) (EXPAND) (EXPAND 3))
(LIST (ALLOC 6553) (EXPAND) (ALLOC -1) (EXPAND) (ALLOC 6552) (EXPAND))
(LIST (ALLOC 65636) (ALLOC 100))
(CHANGE A (FIGURES))
(ALLOC)
(EXPAND 1.5)
--- output
> (DEFUN NUMBERS (Q) (LET ((X (READ Q))) (COND ((NULL X) NIL) ((NUMBERP X) (CONS X (NUMBERS Q))) (T (NUMBERS Q)))))
NUMBERS
> (DEFUN FIGURES () (LET ((Q (CONS NIL NIL)) (OUT *STANDARD-OUTPUT*)) (SETQ *STANDARD-OUTPUT* Q) (MEM) (SETQ *STANDARD-OUTPUT* OUT) (NUMBERS Q)))
FIGURES
> (DEFUN CHANGE (A B) (LIST (- (NTH 0 B) (NTH 0 A)) (- (NTH 2 B) (NTH 2 A)) (NTH 3 B) (- (NTH 4 B) (NTH 4 A))))
CHANGE
> (DEFUN FIVE-CHARACTERS () (STRCAT "abc" "de"))
FIVE-CHARACTERS
> (PROGN (SETQ V NIL) (SETQ S NIL) (FIGURES) (GC) (SETQ A (FIGURES)) (NTH 3 A))
2000
> (ALLOC 100)
2000
> (EXPAND 2)
2
> (PROGN (SETQ V (MAKE-ARRAY 10)) (SETQ S (FIVE-CHARACTERS)) (GC) (CHANGE A (FIGURES)))
(200 2 100 2058)
> (LIST (ALLOC 2000) (EXPAND 0) (EXPAND -1) (ALLOC 0) (EXPAND) (EXPAND 3))
(100 0 0 2000 0 0)
> (LIST (ALLOC 6553) (EXPAND) (ALLOC -1) (EXPAND) (ALLOC 6552) (EXPAND))
(0 0 6553 0 -1 1)
> (LIST (ALLOC 65636) (ALLOC 100))
(6552 100)
> (CHANGE A (FIGURES))
(6752 3 100 67584)
> (ALLOC)
error: too few arguments - (ALLOC)
> (EXPAND 1.5)
error: bad argument type - 1.5
> 

=== GC and MEM take no arguments
--- input
(GC)
(GC 1)
(MEM 1)
--- output
> (GC)
NIL
> (GC 1)
error: too many arguments - (1)
> (MEM 1)
error: too many arguments - (1)
> 

=== TYPE-OF: every type, surplus arguments ignored, FREE and unknown codes refused
--- input
(LIST (TYPE-OF NIL) (TYPE-OF (QUOTE A)) (TYPE-OF 1) (TYPE-OF 1.5) (TYPE-OF "s") (TYPE-OF (QUOTE (1))))
(LIST (TYPE-OF CAR) (TYPE-OF IF) (TYPE-OF CLASS) (TYPE-OF (MAKE-ARRAY 2)) (TYPE-OF *STANDARD-OUTPUT*) (TYPE-OF 1 2))
(SETQ X 1000)
(POKE (ADDRESS-OF X) 0)
(TYPE-OF X)
(POKE (ADDRESS-OF X) 11)
(TYPE-OF X)
(POKE (ADDRESS-OF X) 5)
X
(TYPE-OF)
--- output
> (LIST (TYPE-OF NIL) (TYPE-OF (QUOTE A)) (TYPE-OF 1) (TYPE-OF 1.5) (TYPE-OF "s") (TYPE-OF (QUOTE (1))))
(NIL :SYMBOL :FIXNUM :FLONUM :STRING :CONS)
> (LIST (TYPE-OF CAR) (TYPE-OF IF) (TYPE-OF CLASS) (TYPE-OF (MAKE-ARRAY 2)) (TYPE-OF *STANDARD-OUTPUT*) (TYPE-OF 1 2))
(:SUBR :FSUBR :OBJECT :ARRAY :FILE :FIXNUM)
> (SETQ X 1000)
1000
> (POKE (ADDRESS-OF X) 0)
0
> (TYPE-OF X)
error: bad node type - (TYPE-OF X)
> (POKE (ADDRESS-OF X) 11)
11
> (TYPE-OF X)
error: bad node type - (TYPE-OF X)
> (POKE (ADDRESS-OF X) 5)
5
> X
1000
> (TYPE-OF)
error: too few arguments - (TYPE-OF)
> 

=== BAKTRACE: innermost form first, a count in the low 16 bits
--- input
(DEFUN F () (BAKTRACE) 1)
(DEFUN G () (F))
(G)
(BAKTRACE 0)
(BAKTRACE 65537)
(BAKTRACE (QUOTE A))
--- output
> (DEFUN F () (BAKTRACE) 1)
F
> (DEFUN G () (F))
G
> (G)
(BAKTRACE)
(F)
(G)
1
> (BAKTRACE 0)
NIL
> (BAKTRACE 65537)
(BAKTRACE 65537)
NIL
> (BAKTRACE (QUOTE A))
error: bad argument type - A
> 

=== PEEK, POKE and ADDRESS-OF: nodes in place, real memory, unmapped addresses
--- input
(LIST (ADDRESS-OF NIL) (PEEK (ADDRESS-OF 5)) (PEEK (ADDRESS-OF (QUOTE A))))
(SETQ N 1000)
(POKE (+ (ADDRESS-OF N) 2) 7)
(LIST N (PEEK (+ (ADDRESS-OF N) 2)))
(POKE (+ (ADDRESS-OF N) 2) 65535)
(POKE (+ (ADDRESS-OF N) 4) 65537)
(LIST N (PEEK (+ (ADDRESS-OF N) 2)) (PEEK (+ (ADDRESS-OF N) 4)))
(SETQ V 9)
(EQ (POKE #x00400100 V) V)
(LIST (PEEK #x00400100) (PEEK #x004100F0))
(POKE #xFFFF0010 -2)
(PEEK 0)
(POKE #x0000FFFF 4660)
(LIST (PEEK #x0000FFFF) (PEEK 0))
(LIST (POKE #x1000FFF8 1234) (PEEK #x1000FFF8) (POKE #x9FFF0000 77) (PEEK #x9FFF0000))
(PEEK "a")
(POKE 0 1.5)
--- output
> (LIST (ADDRESS-OF NIL) (PEEK (ADDRESS-OF 5)) (PEEK (ADDRESS-OF (QUOTE A))))
(0 5 4)
> (SETQ N 1000)
1000
> (POKE (+ (ADDRESS-OF N) 2) 7)
7
> (LIST N (PEEK (+ (ADDRESS-OF N) 2)))
(7 7)
> (POKE (+ (ADDRESS-OF N) 2) 65535)
65535
> (POKE (+ (ADDRESS-OF N) 4) 65537)
65537
> (LIST N (PEEK (+ (ADDRESS-OF N) 2)) (PEEK (+ (ADDRESS-OF N) 4)))
(131071 -1 1)
> (SETQ V 9)
9
> (EQ (POKE #x00400100 V) V)
T
> (LIST (PEEK #x00400100) (PEEK #x004100F0))
(9 9)
> (POKE #xFFFF0010 -2)
-2
> (PEEK 0)
-2
> (POKE #x0000FFFF 4660)
4660
> (LIST (PEEK #x0000FFFF) (PEEK 0))
(4660 -238)
> (LIST (POKE #x1000FFF8 1234) (PEEK #x1000FFF8) (POKE #x9FFF0000 77) (PEEK #x9FFF0000))
(1234 0 77 0)
> (PEEK "a")
error: bad argument type - "a"
> (POKE 0 1.5)
error: bad argument type - 1.5
> 

=== POKE into a node: its blocks checked against the store's own record, the collector's bytes left alone
--- input
(PROGN (SETQ S (STRCAT "he" "llo") A (MAKE-ARRAY 3) Y (MAKE-SYMBOL "Y") N 5 C CAR H (LOGAND (ADDRESS-OF N) -65536)) T)
(PROGN (POKE (+ (ADDRESS-OF S) 4) 4660) (LIST S (STRCAT S "!") (PEEK (+ (ADDRESS-OF S) 4))))
(PROGN (POKE (+ (ADDRESS-OF A) 6) 30000) (LIST (LENGTH A) (SETF (AREF A 2) 5) A))
(SETF (AREF A 20000) 5)
(PROGN (POKE (+ (ADDRESS-OF A) 2) 4660) (LIST A (LENGTH A)))
(PROGN (SETQ F (OPENO "f.txt")) (POKE (+ (ADDRESS-OF F) 2) 4660))
(PRINT 1 F)
(PROGN (POKE (+ (ADDRESS-OF Y) 4) 4660) (LIST Y (SYMBOL-NAME Y) (GET Y 'P)))
(PUTPROP Y 1 'P)
(POKE (+ (ADDRESS-OF C) 2) 255)
(C '(1))
(PROGN (POKE (ADDRESS-OF N) 261) (POKE H 77) (GC) (LIST (PEEK (ADDRESS-OF N)) N (PEEK H)))
--- output
> (PROGN (SETQ S (STRCAT "he" "llo") A (MAKE-ARRAY 3) Y (MAKE-SYMBOL "Y") N 5 C CAR H (LOGAND (ADDRESS-OF N) -65536)) T)
T
> (PROGN (POKE (+ (ADDRESS-OF S) 4) 4660) (LIST S (STRCAT S "!") (PEEK (+ (ADDRESS-OF S) 4))))
("" "!" 4660)
> (PROGN (POKE (+ (ADDRESS-OF A) 6) 30000) (LIST (LENGTH A) (SETF (AREF A 2) 5) A))
(3 5 #(NIL NIL 5))
> (SETF (AREF A 20000) 5)
error: index out of range - 20000
> (PROGN (POKE (+ (ADDRESS-OF A) 2) 4660) (LIST A (LENGTH A)))
(#() 0)
> (PROGN (SETQ F (OPENO "f.txt")) (POKE (+ (ADDRESS-OF F) 2) 4660))
4660
> (PRINT 1 F)
error: file not open - (PRINT 1 F)
> (PROGN (POKE (+ (ADDRESS-OF Y) 4) 4660) (LIST Y (SYMBOL-NAME Y) (GET Y 'P)))
( NIL NIL)
> (PUTPROP Y 1 'P)
error: bad node type - (PUTPROP Y 1 (QUOTE P))
> (POKE (+ (ADDRESS-OF C) 2) 255)
255
> (C '(1))
error: bad function - (C (QUOTE (1)))
> (PROGN (POKE (ADDRESS-OF N) 261) (POKE H 77) (GC) (LIST (PEEK (ADDRESS-OF N)) N (PEEK H)))
(5 5 2000)
> 
