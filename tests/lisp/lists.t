# The list built-ins and predicates: accessors, building, searching and
# rewriting under :TEST and :TEST-NOT, mapping, changes in place, circular
# and deeply nested arguments, type predicates and the equality tests.

=== the accessors follow their letters from the R end
--- input
(SETQ T2 '((0 . 2) 1 . 3))
(SETQ T3 '(((0 . 4) 2 . 6) (1 . 5) 3 . 7))
(SETQ T4 '((((0 . 8) 4 . 12) (2 . 10) 6 . 14) ((1 . 9) 5 . 13) (3 . 11) 7 . 15))
(LIST (CAAR T2) (CADR T2) (CDAR T2) (CDDR T2))
(LIST (CAAAR T3) (CAADR T3) (CADAR T3) (CADDR T3) (CDAAR T3) (CDADR T3) (CDDAR T3) (CDDDR T3))
(LIST (CAAAAR T4) (CAAADR T4) (CAADAR T4) (CAADDR T4) (CADAAR T4) (CADADR T4) (CADDAR T4) (CADDDR T4) (CDAAAR T4) (CDAADR T4) (CDADAR T4) (CDADDR T4) (CDDAAR T4) (CDDADR T4) (CDDDAR T4) (CDDDDR T4))
(CDAR '((1 2) 3))
--- output
> (SETQ T2 '((0 . 2) 1 . 3))
((0 . 2) 1 . 3)
> (SETQ T3 '(((0 . 4) 2 . 6) (1 . 5) 3 . 7))
(((0 . 4) 2 . 6) (1 . 5) 3 . 7)
> (SETQ T4 '((((0 . 8) 4 . 12) (2 . 10) 6 . 14) ((1 . 9) 5 . 13) (3 . 11) 7 . 15))
((((0 . 8) 4 . 12) (2 . 10) 6 . 14) ((1 . 9) 5 . 13) (3 . 11) 7 . 15)
> (LIST (CAAR T2) (CADR T2) (CDAR T2) (CDDR T2))
(0 1 2 3)
> (LIST (CAAAR T3) (CAADR T3) (CADAR T3) (CADDR T3) (CDAAR T3) (CDADR T3) (CDDAR T3) (CDDDR T3))
(0 1 2 3 4 5 6 7)
> (LIST (CAAAAR T4) (CAAADR T4) (CAADAR T4) (CAADDR T4) (CADAAR T4) (CADADR T4) (CADDAR T4) (CADDDR T4) (CDAAAR T4) (CDAADR T4) (CDADAR T4) (CDADDR T4) (CDDAAR T4) (CDDADR T4) (CDDDAR T4) (CDDDDR T4))
(0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15)
> (CDAR '((1 2) 3))
(2)
> 

=== accessors on NIL, atoms and wrong argument counts
--- input
(LIST (CAR NIL) (CDR NIL) (CADDR '(1)) (CDDDDR '(1 2)))
(CADR '(1 . 2))
(CAAR '(5))
(CAR 5)
(CDDR 'A)
(CAR)
(CAR NIL NIL)
--- output
> (LIST (CAR NIL) (CDR NIL) (CADDR '(1)) (CDDDDR '(1 2)))
(NIL NIL NIL NIL)
> (CADR '(1 . 2))
error: bad argument - (CADR (QUOTE (1 . 2)))
> (CAAR '(5))
error: bad argument - (CAAR (QUOTE (5)))
> (CAR 5)
error: bad argument type - 5
> (CDDR 'A)
error: bad argument type - A
> (CAR)
error: too few arguments - (CAR)
> (CAR NIL NIL)
error: too many arguments - (NIL)
> 

=== CONS, LIST and APPEND build fresh lists
--- input
(LIST (CONS 1 2) (CONS 1 NIL) (LIST) (LIST 1 '(2) 3))
(CONS 1)
(SETQ B '(2 3))
(SETQ AB (APPEND '(1) B))
(EQ (CDR AB) B)
(LIST (APPEND) (APPEND NIL) (APPEND 5) (APPEND '(1) 2 '(3 . 4)) (APPEND '(1 2) NIL '(3)))
--- output
> (LIST (CONS 1 2) (CONS 1 NIL) (LIST) (LIST 1 '(2) 3))
((1 . 2) (1) NIL (1 (2) 3))
> (CONS 1)
error: too few arguments - (CONS 1)
> (SETQ B '(2 3))
(2 3)
> (SETQ AB (APPEND '(1) B))
(1 2 3)
> (EQ (CDR AB) B)
NIL
> (LIST (APPEND) (APPEND NIL) (APPEND 5) (APPEND '(1) 2 '(3 . 4)) (APPEND '(1 2) NIL '(3)))
(NIL NIL NIL (1 3) (1 2 3))
> 

=== REVERSE and LAST
--- input
(LIST (REVERSE '(1 2 3)) (REVERSE '(1 2 . 3)) (REVERSE NIL))
(REVERSE 5)
(LIST (LAST '(1 2 3)) (LAST '(1 . 2)) (LAST '(1 2 . 3)) (LAST NIL))
(LAST 'A)
--- output
> (LIST (REVERSE '(1 2 3)) (REVERSE '(1 2 . 3)) (REVERSE NIL))
((3 2 1) (2 1) NIL)
> (REVERSE 5)
error: bad argument type - 5
> (LIST (LAST '(1 2 3)) (LAST '(1 . 2)) (LAST '(1 2 . 3)) (LAST NIL))
((3) 2 3 NIL)
> (LAST 'A)
error: bad argument type - A
> 

=== NTH and NTHCDR
--- input
(LIST (NTH 0 '(A B)) (NTH 1 '(A B)) (NTH 5 '(A B)) (NTH 1 '(A . B)) (NTH 2 '(A . B)))
(LIST (NTHCDR 0 '(A B)) (NTHCDR 1 '(A B)) (NTHCDR 5 '(A B)) (NTHCDR 1 '(A . B)))
(NTH 65536 '(A B))
(NTH -1 '(A))
(NTHCDR 0 NIL)
(NTH 'X '(A))
(NTH 1.0 '(A))
(NTH 0 5)
--- output
> (LIST (NTH 0 '(A B)) (NTH 1 '(A B)) (NTH 5 '(A B)) (NTH 1 '(A . B)) (NTH 2 '(A . B)))
(A B NIL B B)
> (LIST (NTHCDR 0 '(A B)) (NTHCDR 1 '(A B)) (NTHCDR 5 '(A B)) (NTHCDR 1 '(A . B)))
((A B) (B) NIL B)
> (NTH 65536 '(A B))
A
> (NTH -1 '(A))
error: bad argument - (NTH -1 (QUOTE (A)))
> (NTHCDR 0 NIL)
error: bad argument - (NTHCDR 0 NIL)
> (NTH 'X '(A))
error: bad argument type - X
> (NTH 1.0 '(A))
error: bad argument type - 1
> (NTH 0 5)
error: bad argument type - 5
> 

=== LENGTH of lists, strings and arrays
--- input
(LIST (LENGTH NIL) (LENGTH '(1 2 3)) (LENGTH '(1 2 . 3)) (LENGTH "abc") (LENGTH "") (LENGTH (MAKE-ARRAY 4)))
(LENGTH 'A)
(LENGTH 7)
--- output
> (LIST (LENGTH NIL) (LENGTH '(1 2 3)) (LENGTH '(1 2 . 3)) (LENGTH "abc") (LENGTH "") (LENGTH (MAKE-ARRAY 4)))
(0 3 2 3 0 4)
> (LENGTH 'A)
error: bad argument type - A
> (LENGTH 7)
error: bad argument type - 7
> 

=== MEMBER compares with EQL, or the test called as (test item element)
--- input
(MEMBER 2 '(1 2 3))
(MEMBER "b" '("a" "b"))
(LIST (MEMBER 2.0 '(1 2)) (MEMBER '(1) '((1))) (MEMBER 2 '(1 . 2)) (MEMBER 1 NIL))
(MEMBER '(1) '(0 (1) 2) :TEST 'EQUAL)
(MEMBER 3 '(1 2 3) :TEST '<)
(MEMBER 3 '(1 2 3) :TEST '>)
(MEMBER 2 '(1 2 3) :TEST-NOT 'EQL)
(MEMBER 1 '(1 1 2) :TEST-NOT #'EQL)
(MEMBER 'C '(A B C) :TEST (LAMBDA (X Y) (PRINT (LIST X Y)) NIL))
--- output
> (MEMBER 2 '(1 2 3))
(2 3)
> (MEMBER "b" '("a" "b"))
("b")
> (LIST (MEMBER 2.0 '(1 2)) (MEMBER '(1) '((1))) (MEMBER 2 '(1 . 2)) (MEMBER 1 NIL))
(NIL NIL NIL NIL)
> (MEMBER '(1) '(0 (1) 2) :TEST 'EQUAL)
((1) 2)
> (MEMBER 3 '(1 2 3) :TEST '<)
NIL
> (MEMBER 3 '(1 2 3) :TEST '>)
(1 2 3)
> (MEMBER 2 '(1 2 3) :TEST-NOT 'EQL)
(1 2 3)
> (MEMBER 1 '(1 1 2) :TEST-NOT #'EQL)
(2)
> (MEMBER 'C '(A B C) :TEST (LAMBDA (X Y) (PRINT (LIST X Y)) NIL))
(C A)
(C B)
(C C)
NIL
> 

=== keyword errors of the searching built-ins
--- input
(MEMBER 2 '(1 2) :TEST)
(MEMBER 2 '(1 2) :KEY 'CAR)
(MEMBER 2 '(1 2) :TEST 'EQL 3)
(ASSOC 2 '((2)) 'EQL)
(SUBST 1 2 '(2) :TEST-NOT)
(SUBLIS '((A . 1)) 'A 'A)
(REMOVE 1 '(1) :TEST 'EQL :TEST 'EQL)
(MEMBER 1 5)
--- output
> (MEMBER 2 '(1 2) :TEST)
error: no value for keyword argument - (MEMBER 2 (QUOTE (1 2)) :TEST)
> (MEMBER 2 '(1 2) :KEY 'CAR)
error: expecting :test or :test-not - (MEMBER 2 (QUOTE (1 2)) :KEY (QUOTE CAR))
> (MEMBER 2 '(1 2) :TEST 'EQL 3)
error: too many arguments - (3)
> (ASSOC 2 '((2)) 'EQL)
error: expecting :test or :test-not - (ASSOC 2 (QUOTE ((2))) (QUOTE EQL))
> (SUBST 1 2 '(2) :TEST-NOT)
error: no value for keyword argument - (SUBST 1 2 (QUOTE (2)) :TEST-NOT)
> (SUBLIS '((A . 1)) 'A 'A)
error: expecting :test or :test-not - (SUBLIS (QUOTE ((A . 1))) (QUOTE A) (QUOTE A))
> (REMOVE 1 '(1) :TEST 'EQL :TEST 'EQL)
error: too many arguments - (:TEST EQL)
> (MEMBER 1 5)
error: bad argument type - 5
> 

=== ASSOC skips non-CONS elements and calls (test item key)
--- input
(ASSOC 'B '(X (A . 1) NIL (B . 2)))
(ASSOC "k" '(("k" . 1)))
(ASSOC 'C '((A . 1)))
(ASSOC NIL '(NIL (NIL . 1)))
(ASSOC 2 '((1 . A) (3 . B) (5 . C)) :TEST '<)
(ASSOC 'A '((A . 1) (B . 2)) :TEST-NOT 'EQ)
--- output
> (ASSOC 'B '(X (A . 1) NIL (B . 2)))
(B . 2)
> (ASSOC "k" '(("k" . 1)))
("k" . 1)
> (ASSOC 'C '((A . 1)))
NIL
> (ASSOC NIL '(NIL (NIL . 1)))
(NIL . 1)
> (ASSOC 2 '((1 . A) (3 . B) (5 . C)) :TEST '<)
(3 . B)
> (ASSOC 'A '((A . 1) (B . 2)) :TEST-NOT 'EQ)
(B . 2)
> 

=== ASSOC of a number finds the first key of the same type and value
--- input
(SETQ N 300)
(ASSOC N '((1.0 . A) ("300" . B) 7 (300.0 . C) (300 . D) (300 . E)))
(ASSOC -5 '((5 . A) (-5 . B)))
(ASSOC 2.0 '((2 . A) (2.0 . B)))
(ASSOC 2 '((1 . A) (2 . B)) :TEST-NOT 'EQL)
(SUBLIS '((1 . ONE) (2 . TWO)) '(1 (2 3) . 2))
--- output
> (SETQ N 300)
300
> (ASSOC N '((1.0 . A) ("300" . B) 7 (300.0 . C) (300 . D) (300 . E)))
(300 . D)
> (ASSOC -5 '((5 . A) (-5 . B)))
(-5 . B)
> (ASSOC 2.0 '((2 . A) (2.0 . B)))
(2 . B)
> (ASSOC 2 '((1 . A) (2 . B)) :TEST-NOT 'EQL)
(1 . A)
> (SUBLIS '((1 . ONE) (2 . TWO)) '(1 (2 3) . 2))
(ONE (TWO 3) . TWO)
> 

=== REMOVE copies, DELETE cuts in place
--- input
(SETQ L '(1 2 1 3))
(REMOVE 1 L)
L
(DELETE 1 L)
L
(REMOVE 2 '(1 2 3 4) :TEST '<)
(SETQ M '(3 1 4 2 5))
(DELETE 2 M :TEST '<)
M
(LIST (REMOVE 1 '(1 2 . 3)) (DELETE 3 '(1 3 . 4)) (DELETE 1 '(1 1)) (REMOVE 1 NIL) (DELETE 1 NIL))
(REMOVE 1 '(1 2 1) :TEST-NOT 'EQL)
(DELETE 2 5)
--- output
> (SETQ L '(1 2 1 3))
(1 2 1 3)
> (REMOVE 1 L)
(2 3)
> L
(1 2 1 3)
> (DELETE 1 L)
(2 3)
> L
(1 2 3)
> (REMOVE 2 '(1 2 3 4) :TEST '<)
(1 2)
> (SETQ M '(3 1 4 2 5))
(3 1 4 2 5)
> (DELETE 2 M :TEST '<)
(1 2)
> M
(3 1 2)
> (LIST (REMOVE 1 '(1 2 . 3)) (DELETE 3 '(1 3 . 4)) (DELETE 1 '(1 1)) (REMOVE 1 NIL) (DELETE 1 NIL))
((2) (1 . 4) NIL NIL NIL)
> (REMOVE 1 '(1 2 1) :TEST-NOT 'EQL)
(1 1)
> (DELETE 2 5)
error: bad argument type - 5
> 

=== SUBST tests every subtree in pre-order, as (test subtree old)
--- input
(SUBST 'X NIL '(A B))
(SUBST 'X 'A '(A . A))
(SUBST 'X '(B) '(A (B) ((B))) :TEST 'EQUAL)
(SUBST 'X 'B '(A (B)) :TEST (LAMBDA (S O) (PRINT S) (EQ S O)))
(SUBST 'BIG 2 '(1 5 (3)) :TEST (LAMBDA (S O) (AND (NUMBERP S) (> S O))))
(SUBST 'X 'Z 'A)
(SETQ TR '((A) B))
(LIST (EQ (SUBST 'X 'Z TR) TR) (EQUAL (SUBST 'X 'Z TR) TR) (EQ (CAR (SUBST 'X 'Z TR)) (CAR TR)))
--- output
> (SUBST 'X NIL '(A B))
(A B . X)
> (SUBST 'X 'A '(A . A))
(X . X)
> (SUBST 'X '(B) '(A (B) ((B))) :TEST 'EQUAL)
(A X (X))
> (SUBST 'X 'B '(A (B)) :TEST (LAMBDA (S O) (PRINT S) (EQ S O)))
(A (B))
A
((B))
(B)
B
NIL
NIL
(A (X))
> (SUBST 'BIG 2 '(1 5 (3)) :TEST (LAMBDA (S O) (AND (NUMBERP S) (> S O))))
(1 BIG (BIG))
> (SUBST 'X 'Z 'A)
A
> (SETQ TR '((A) B))
((A) B)
> (LIST (EQ (SUBST 'X 'Z TR) TR) (EQUAL (SUBST 'X 'Z TR) TR) (EQ (CAR (SUBST 'X 'Z TR)) (CAR TR)))
(NIL T NIL)
> 

=== SUBLIS replaces from the association list, as (test subtree key)
--- input
(SUBLIS '((A . 1) (B . 2)) '(A B C))
(SUBLIS '((A . 1) X NIL (A . 2)) '(A . A))
(SUBLIS '((NIL . END)) '(A (B)))
(SUBLIS '((1 . X) (5 . Y)) '(3 7) :TEST (LAMBDA (S K) (AND (NUMBERP S) (< S K))))
(SUBLIS '(((A) . Z)) '((A) (A)) :TEST 'EQUAL)
(SUBLIS 5 'A)
--- output
> (SUBLIS '((A . 1) (B . 2)) '(A B C))
(1 2 C)
> (SUBLIS '((A . 1) X NIL (A . 2)) '(A . A))
(1 . 1)
> (SUBLIS '((NIL . END)) '(A (B)))
(A (B . END) . END)
> (SUBLIS '((1 . X) (5 . Y)) '(3 7) :TEST (LAMBDA (S K) (AND (NUMBERP S) (< S K))))
(Y 7)
> (SUBLIS '(((A) . Z)) '((A) (A)) :TEST 'EQUAL)
(Z Z)
> (SUBLIS 5 'A)
error: bad argument type - 5
> 

=== long lists cost no depth
# a hundred thousand allocations, each a full collection under GC stress
--- skip-under-gc-stress
--- input
(SETQ LONG NIL)
(DOTIMES (J 4) (DOTIMES (I 25000) (SETQ LONG (CONS I LONG))))
(LENGTH (SUBST 'X 5 LONG))
(NTH 24994 (SUBLIS '((5 . X)) LONG))
--- output
> (SETQ LONG NIL)
NIL
> (DOTIMES (J 4) (DOTIMES (I 25000) (SETQ LONG (CONS I LONG))))
NIL
> (LENGTH (SUBST 'X 5 LONG))
100000
> (NTH 24994 (SUBLIS '((5 . X)) LONG))
X
> 

=== nesting through cars deeper than the bound is refused
--- input
(SETQ DEEP NIL)
(DOTIMES (I 20000) (SETQ DEEP (LIST DEEP)))
(SUBST 1 2 DEEP)
(SUBLIS '((2 . 1)) DEEP)
--- output
> (SETQ DEEP NIL)
NIL
> (DOTIMES (I 20000) (SETQ DEEP (LIST DEEP)))
NIL
> (SUBST 1 2 DEEP)
error: nesting too deep - (SUBST 1 2 DEEP)
> (SUBLIS '((2 . 1)) DEEP)
error: nesting too deep - (SUBLIS (QUOTE ((2 . 1))) DEEP)
> 

=== the mapping built-ins stop at the shortest list
--- input
(MAPCAR '+ '(1 2 3) '(10 20))
(MAPCAR 'LIST '(1 2) '(A B) '(X Y Z))
(MAPLIST 'LENGTH '(A B C))
(MAPLIST 'LIST '(1 2) '(A))
(MAPCAR (LAMBDA (X) (* X X)) '(1 2 . 3))
(LIST (MAPCAR 'CAR NIL) (MAPCAR '+ '(1) NIL) (MAPLIST 'CAR NIL))
(MAPC 'PRINT '(1 2))
(SETQ L '(A B))
(LIST (EQ (MAPC 'LIST L) L) (EQ (MAPL 'PRINT L) L) L)
(MAPL 'CAR NIL '(1))
(MAPCAR '+ '(1) 5)
(MAPCAR 'CAR)
--- output
> (MAPCAR '+ '(1 2 3) '(10 20))
(11 22)
> (MAPCAR 'LIST '(1 2) '(A B) '(X Y Z))
((1 A X) (2 B Y))
> (MAPLIST 'LENGTH '(A B C))
(3 2 1)
> (MAPLIST 'LIST '(1 2) '(A))
(((1 2) (A)))
> (MAPCAR (LAMBDA (X) (* X X)) '(1 2 . 3))
(1 4)
> (LIST (MAPCAR 'CAR NIL) (MAPCAR '+ '(1) NIL) (MAPLIST 'CAR NIL))
(NIL NIL NIL)
> (MAPC 'PRINT '(1 2))
1
2
(1 2)
> (SETQ L '(A B))
(A B)
> (LIST (EQ (MAPC 'LIST L) L) (EQ (MAPL 'PRINT L) L) L)
(A B)
(B)
(T T (A B))
> (MAPL 'CAR NIL '(1))
NIL
> (MAPCAR '+ '(1) 5)
error: bad argument type - 5
> (MAPCAR 'CAR)
error: too few arguments - (MAPCAR (QUOTE CAR))
> 

=== RPLACA, RPLACD and NCONC change their arguments
--- input
(SETQ C '(1 2))
(RPLACA C 'A)
(RPLACD C 'B)
C
(RPLACA NIL 1)
(RPLACD 5 1)
(RPLACA C)
(SETQ A '(1))
(NCONC NIL A NIL '(2))
A
(LIST (NCONC) (NCONC NIL NIL) (NCONC '(1 . 5) '(2)) (NCONC '(1) NIL))
(NCONC A '(3) 4)
A
--- output
> (SETQ C '(1 2))
(1 2)
> (RPLACA C 'A)
(A 2)
> (RPLACD C 'B)
(A . B)
> C
(A . B)
> (RPLACA NIL 1)
error: bad argument - (RPLACA NIL 1)
> (RPLACD 5 1)
error: bad argument type - 5
> (RPLACA C)
error: too few arguments - (RPLACA C)
> (SETQ A '(1))
(1)
> (NCONC NIL A NIL '(2))
(1 2)
> A
(1 2)
> (LIST (NCONC) (NCONC NIL NIL) (NCONC '(1 . 5) '(2)) (NCONC '(1) NIL))
(NIL NIL (1 2) (1))
> (NCONC A '(3) 4)
error: bad argument type - 4
> A
(1 2 3)
> 

=== circular lists are reported, not walked for ever
--- input
(SETQ R (LIST 1 2 3))
(PROGN (RPLACD (CDDR R) R) NIL)
(LENGTH R)
(LAST R)
(APPEND R)
(REVERSE R)
(MEMBER 4 R)
(ASSOC 4 R)
(REMOVE 4 R)
(DELETE 4 R)
(NCONC (LIST 0) R)
(SUBST 'X 4 R)
(CAR (MEMBER 3 R))
(MAPCAR '+ R '(10 20 30 40))
(NTH 7 R)
(SETQ S (LIST 1 2))
(NCONC S S)
--- output
> (SETQ R (LIST 1 2 3))
(1 2 3)
> (PROGN (RPLACD (CDDR R) R) NIL)
NIL
> (LENGTH R)
error: circular list - (LENGTH R)
> (LAST R)
error: circular list - (LAST R)
> (APPEND R)
error: circular list - (APPEND R)
> (REVERSE R)
error: circular list - (REVERSE R)
> (MEMBER 4 R)
error: circular list - (MEMBER 4 R)
> (ASSOC 4 R)
error: circular list - (ASSOC 4 R)
> (REMOVE 4 R)
error: circular list - (REMOVE 4 R)
> (DELETE 4 R)
error: circular list - (DELETE 4 R)
> (NCONC (LIST 0) R)
error: circular list - (NCONC (LIST 0) R)
> (SUBST 'X 4 R)
error: circular list - (SUBST (QUOTE X) 4 R)
> (CAR (MEMBER 3 R))
3
> (MAPCAR '+ R '(10 20 30 40))
(11 22 33 41)
> (NTH 7 R)
2
> (SETQ S (LIST 1 2))
(1 2)
> (NCONC S S)
error: circular list - (NCONC S S)
> 

=== LENGTH and LAST walk a long list to its end and catch a cycle far down it
--- input
(PROGN (SETQ L NIL) (DOTIMES (I 20000) (SETQ L (CONS I L))) NIL)
(LIST (LENGTH L) (LAST L))
(PROGN (RPLACD (LAST L) (NTHCDR 10000 L)) NIL)
(LENGTH L)
(LAST L)
(PROGN (RPLACD (NTHCDR 19999 L) NIL) (LIST (LENGTH L) (LAST L)))
(SETQ C (LIST 1))
(PROGN (RPLACD C C) NIL)
(LENGTH C)
(LAST C)
--- output
> (PROGN (SETQ L NIL) (DOTIMES (I 20000) (SETQ L (CONS I L))) NIL)
NIL
> (LIST (LENGTH L) (LAST L))
(20000 (0))
> (PROGN (RPLACD (LAST L) (NTHCDR 10000 L)) NIL)
NIL
> (LENGTH L)
error: circular list - (LENGTH L)
> (LAST L)
error: circular list - (LAST L)
> (PROGN (RPLACD (NTHCDR 19999 L) NIL) (LIST (LENGTH L) (LAST L)))
(20000 (0))
> (SETQ C (LIST 1))
(1)
> (PROGN (RPLACD C C) NIL)
NIL
> (LENGTH C)
error: circular list - (LENGTH C)
> (LAST C)
error: circular list - (LAST C)
> 

=== type predicates
--- input
(LIST (NULL NIL) (NOT NIL) (ATOM NIL) (SYMBOLP NIL) (LISTP NIL) (CONSP NIL) (NUMBERP NIL))
(LIST (NULL 0) (NOT '(1)) (ATOM '(1)) (ATOM "s") (SYMBOLP 'A) (SYMBOLP "A") (LISTP '(1)) (LISTP 5) (CONSP '(1)))
(LIST (NUMBERP 1) (NUMBERP 1.5) (NUMBERP "1") (NUMBERP 'A))
(LIST (BOUNDP 'CAR) (BOUNDP 'NO-SUCH-VARIABLE) (LET ((LOCAL 1)) (BOUNDP 'LOCAL)))
(BOUNDP NIL)
(BOUNDP 5)
(ATOM)
(NULL 1 2)
--- output
> (LIST (NULL NIL) (NOT NIL) (ATOM NIL) (SYMBOLP NIL) (LISTP NIL) (CONSP NIL) (NUMBERP NIL))
(T T T T T NIL NIL)
> (LIST (NULL 0) (NOT '(1)) (ATOM '(1)) (ATOM "s") (SYMBOLP 'A) (SYMBOLP "A") (LISTP '(1)) (LISTP 5) (CONSP '(1)))
(NIL NIL NIL T T NIL T NIL T)
> (LIST (NUMBERP 1) (NUMBERP 1.5) (NUMBERP "1") (NUMBERP 'A))
(T T NIL NIL)
> (LIST (BOUNDP 'CAR) (BOUNDP 'NO-SUCH-VARIABLE) (LET ((LOCAL 1)) (BOUNDP 'LOCAL)))
(T NIL NIL)
> (BOUNDP NIL)
error: bad argument type - NIL
> (BOUNDP 5)
error: bad argument type - 5
> (ATOM)
error: too few arguments - (ATOM)
> (NULL 1 2)
error: too many arguments - (2)
> 

=== EQ, EQL and EQUAL
--- input
(LIST (EQ 1 1) (EQ 'A 'A) (EQ NIL NIL) (EQ "a" "a") (EQ '(1) '(1)))
(LIST (EQL 1 1) (EQL 1.0 1.0) (EQL 1 1.0) (EQL "a" "a") (EQL "a" "A") (EQL '(1) '(1)))
(LIST (EQUAL '(1 "a" (2.0)) '(1 "a" (2.0))) (EQUAL '(1 2) '(1 2 . 3)) (EQUAL 1 1.0) (EQUAL NIL NIL))
(EQ 1)
--- output
> (LIST (EQ 1 1) (EQ 'A 'A) (EQ NIL NIL) (EQ "a" "a") (EQ '(1) '(1)))
(NIL T T NIL NIL)
> (LIST (EQL 1 1) (EQL 1.0 1.0) (EQL 1 1.0) (EQL "a" "a") (EQL "a" "A") (EQL '(1) '(1)))
(T T NIL T NIL NIL)
> (LIST (EQUAL '(1 "a" (2.0)) '(1 "a" (2.0))) (EQUAL '(1 2) '(1 2 . 3)) (EQUAL 1 1.0) (EQUAL NIL NIL))
(T NIL NIL T)
> (EQ 1)
error: too few arguments - (EQ 1)
> 

=== EQUAL of a circular list and a finite one is NIL either way; two circles are reported
--- input
(setq a (list 1))
(rplacd a a)
(list (equal a '(1 1 1)) (equal '(1 1 1) a))
(setq b (list 1))
(rplacd b b)
(equal a b)
--- output
> (setq a (list 1))
(1)
> (rplacd a a)
(1 ...)
> (list (equal a '(1 1 1)) (equal '(1 1 1) a))
(NIL NIL)
> (setq b (list 1))
(1)
> (rplacd b b)
(1 ...)
> (equal a b)
error: circular list - (EQUAL A B)
> 
