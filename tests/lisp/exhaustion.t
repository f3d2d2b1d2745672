# Running out of every bounded resource: each ends in its own message and
# the session goes on. Deep structures given to the recursive walks (the
# printer, EQUAL, SUBST, SUBLIS, the reader, the collector's marking of
# arrays) end in a message or a bounded result, never in a crash.

=== exhausted node space is given back once the data it held is dropped
--- input
(alloc 0)
(defun fill () (let ((keep nil)) (prog () a (setq keep (cons 1 keep)) (go a))))
(fill)
(length '(a b c))
(fill)
(length '(a b c))
--- output
> (alloc 0)
2000
> (defun fill () (let ((keep nil)) (prog () a (setq keep (cons 1 keep)) (go a))))
FILL
> (fill)
error: insufficient node space
> (length '(a b c))
3
> (fill)
error: insufficient node space
> (length '(a b c))
3
> 

=== an element block larger than a block can hold is refused
--- input
(make-array 20000)
(length (make-array 16383))
(make-array 16384)
'still-running
--- output
> (make-array 20000)
error: insufficient vector space - (MAKE-ARRAY 20000)
> (length (make-array 16383))
16383
> (make-array 16384)
error: insufficient vector space - (MAKE-ARRAY 16384)
> 'still-running
STILL-RUNNING
> 

=== a string of 65534 characters is the longest string space holds
--- input
(setq s "0123456789")
(dotimes (i 12) (setq s (strcat s s)))
(flatc (setq s (strcat s (substr s 1 24574))))
(strcat s "x")
(flatc s)
(setq s nil)
--- output
> (setq s "0123456789")
"0123456789"
> (dotimes (i 12) (setq s (strcat s s)))
NIL
> (flatc (setq s (strcat s (substr s 1 24574))))
65534
> (strcat s "x")
error: insufficient string space - (STRCAT S "x")
> (flatc s)
65534
> (setq s nil)
NIL
> 

=== an evaluation stack overflow is reported from every kind of call
--- input
(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(progn (d 100000))
(apply 'd '(100000))
(errset (d 100000))
(mapcar 'd '(100000))
(d 10)
--- output
> (defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
D
> (progn (d 100000))
error: evaulation stack overflow
> (apply 'd '(100000))
error: evaulation stack overflow
> (errset (d 100000))
error: evaulation stack overflow
NIL
> (mapcar 'd '(100000))
error: evaulation stack overflow
> (d 10)
10
> 

=== the reader given parentheses nested too deep overflows the evaluation stack
--- input
(defun nest (n) (let ((q (cons nil nil))) (dotimes (i n) (write-char 40 q)) (write-char 97 q) (dotimes (i n) (write-char 41 q)) q))
(read (nest 3))
(null (setq q (nest 5000)))
(read q)
(setq q nil)
--- output
> (defun nest (n) (let ((q (cons nil nil))) (dotimes (i n) (write-char 40 q)) (write-char 97 q) (dotimes (i n) (write-char 41 q)) q))
NEST
> (read (nest 3))
(((A)))
> (null (setq q (nest 5000)))
NIL
> (read q)
error: evaulation stack overflow
> (setq q nil)
NIL
> 

=== cars nested 20000 deep reach the printer, EQUAL, SUBST and SUBLIS safely
--- skip-under-gc-stress
--- input
(defun deep (n) (let ((x nil)) (dotimes (i n) (setq x (list x))) x))
(flatsize (deep 20000))
(flatc (deep 20000))
(equal (deep 20000) (deep 20000))
(subst 'a nil (deep 20000))
(sublis '((nil . a)) (deep 20000))
--- output
> (defun deep (n) (let ((x nil)) (dotimes (i n) (setq x (list x))) x))
DEEP
> (flatsize (deep 20000))
20005
> (flatc (deep 20000))
20005
> (equal (deep 20000) (deep 20000))
error: nesting too deep - (EQUAL (DEEP 20000) (DEEP 20000))
> (subst 'a nil (deep 20000))
error: nesting too deep - (SUBST (QUOTE A) NIL (DEEP 20000))
> (sublis '((nil . a)) (deep 20000))
error: nesting too deep - (SUBLIS (QUOTE ((NIL . A))) (DEEP 20000))
> 

=== cars nested 5000 deep are compared and rewritten whole
--- input
(defun deep (n) (let ((x nil)) (dotimes (i n) (setq x (list x))) x))
(equal (deep 5000) (deep 5000))
(flatsize (subst 'a nil (deep 5000)))
(flatsize (sublis '((nil . a)) (deep 5000)))
--- output
> (defun deep (n) (let ((x nil)) (dotimes (i n) (setq x (list x))) x))
DEEP
> (equal (deep 5000) (deep 5000))
T
> (flatsize (subst 'a nil (deep 5000)))
30001
> (flatsize (sublis '((nil . a)) (deep 5000)))
30001
> 

=== walks left by an error give their room back: each level of many abandoned walks is there again
--- skip-under-gc-stress
--- input
(defun deep (n) (let ((x 'stop)) (dotimes (i n) (setq x (list x))) x))
(defun stop (s o) (if (eq s 'stop) (car 1) (eq s o)))
(setq tree (deep 9000) n 0)
(dotimes (i 10) (if (errset (subst 'a 'b tree :test (function stop)) nil) nil (setq n (1+ n))))
(dotimes (i 10) (if (errset (equal tree (subst 'stop 'b tree :test (lambda (s o) (errset (car 1) nil) (eq s o)))) nil) nil (setq n (1+ n))))
n
(list (flatsize tree) (equal tree (deep 9000)) (flatsize (subst 'a 'stop tree)))
--- output
> (defun deep (n) (let ((x 'stop)) (dotimes (i n) (setq x (list x))) x))
DEEP
> (defun stop (s o) (if (eq s 'stop) (car 1) (eq s o)))
STOP
> (setq tree (deep 9000) n 0)
0
> (dotimes (i 10) (if (errset (subst 'a 'b tree :test (function stop)) nil) nil (setq n (1+ n))))
NIL
> (dotimes (i 10) (if (errset (equal tree (subst 'stop 'b tree :test (lambda (s o) (errset (car 1) nil) (eq s o)))) nil) nil (setq n (1+ n))))
NIL
> n
10
> (list (flatsize tree) (equal tree (deep 9000)) (flatsize (subst 'a 'stop tree)))
(18004 T 18001)
> 

=== a list that holds itself as its car is walked to a bounded depth
--- input
(setq x (list 1) y (list 1))
(progn (rplaca x x) (rplaca y y) (flatsize x))
(equal x y)
(subst 'a 'b x)
(setq x nil y nil)
--- output
> (setq x (list 1) y (list 1))
(1)
> (progn (rplaca x x) (rplaca y y) (flatsize x))
20005
> (equal x y)
error: nesting too deep - (EQUAL X Y)
> (subst 'a 'b x)
error: nesting too deep - (SUBST (QUOTE A) (QUOTE B) X)
> (setq x nil y nil)
NIL
> 

=== arrays nested 100000 deep survive a collection and print to a bounded depth
--- skip-under-gc-stress
--- input
(setq v nil)
(dotimes (i 10) (dotimes (j 10000) (setq v (let ((b (make-array 1))) (setf (aref b 0) v) b))))
(gc)
(flatsize v)
(let ((n 0) (a v)) (prog () loop (if (null a) (return n)) (setq n (1+ n) a (aref a 0)) (go loop)))
(setq v nil)
--- output
> (setq v nil)
NIL
> (dotimes (i 10) (dotimes (j 10000) (setq v (let ((b (make-array 1))) (setf (aref b 0) v) b))))
NIL
> (gc)
NIL
> (flatsize v)
30006
> (let ((n 0) (a v)) (prog () loop (if (null a) (return n)) (setq n (1+ n) a (aref a 0)) (go loop)))
100000
> (setq v nil)
NIL
> 

=== forms deeper than the 500 the trace stack records are counted, not shown
--- input
(defun r (n) (if (= n 0) (baktrace 4) (r (- n 1))))
(r 300)
(r 250)
(defun g (n) (if (= n 0) (go nowhere) (g (- n 1))))
(g 300)
(g 1)
(r 1)
--- output
> (defun r (n) (if (= n 0) (baktrace 4) (r (- n 1))))
R
> (r 300)
NIL
> (r 250)
(IF (= N 0) (BAKTRACE 4) (R (- N 1)))
NIL
> (defun g (n) (if (= n 0) (go nowhere) (g (- n 1))))
G
> (g 300)
error: no target for GO
> (g 1)
error: no target for GO - (GO NOWHERE)
> (r 1)
(BAKTRACE 4)
(IF (= N 0) (BAKTRACE 4) (R (- N 1)))
(R (- N 1))
(IF (= N 0) (BAKTRACE 4) (R (- N 1)))
NIL
> 

=== a console line keeps its first 199 characters and drops the rest
--- input
(+ 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 )
)
--- output
> (+ 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 
1> )
98
> 
