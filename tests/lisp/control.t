=== COND
--- input
(cond (nil 1) (5) (t 2))
(cond 7 (t 1))
(cond)
(cond (nil 1))
(cond ((quote x) (print 1) 2) ((print 3)))
--- output
> (cond (nil 1) (5) (t 2))
5
> (cond 7 (t 1))
1
> (cond)
NIL
> (cond (nil 1))
NIL
> (cond ((quote x) (print 1) 2) ((print 3)))
1
2
> 

=== CASE
--- input
(case 3 ((1 2) (quote a)) (3 (quote b)))
(case nil (nil 1))
(case 1 (t 2) (1 3))
(case 1 (1))
(case 9 (1 2))
(case "ab" ("ab" 1))
(case 2.5 ((1 2.5) (quote f)))
(case (quote x) ((a b) 1) (x 2))
(case 1 (1 (quote ok)) 7)
(case 1 x)
(case)
--- output
> (case 3 ((1 2) (quote a)) (3 (quote b)))
B
> (case nil (nil 1))
1
> (case 1 (t 2) (1 3))
2
> (case 1 (1))
NIL
> (case 9 (1 2))
NIL
> (case "ab" ("ab" 1))
1
> (case 2.5 ((1 2.5) (quote f)))
F
> (case (quote x) ((a b) 1) (x 2))
2
> (case 1 (1 (quote ok)) 7)
OK
> (case 1 x)
error: bad case clause - X
> (case)
error: too few arguments - (CASE)
> 

=== AND, OR and IF
--- input
(and)
(or)
(and 1 2)
(and 1 nil (print 3))
(or nil 3 (print 4))
(if (print 1) 2 3 4)
(if t)
(if nil 1)
(if nil 1 2)
(if 0 (print 1) (print 2))
--- output
> (and)
T
> (or)
NIL
> (and 1 2)
2
> (and 1 nil (print 3))
NIL
> (or nil 3 (print 4))
3
> (if (print 1) 2 3 4)
error: too many arguments - (4)
> (if t)
error: too few arguments - (IF T)
> (if nil 1)
NIL
> (if nil 1 2)
2
> (if 0 (print 1) (print 2))
1
1
> 

=== PROGN, PROG1 and PROG2
--- input
(progn)
(progn 1 2 3)
(prog1 (print 1) (print 2))
(prog2 1 (list 2) (print 3))
(prog2 1)
(prog1)
--- output
> (progn)
NIL
> (progn 1 2 3)
3
> (prog1 (print 1) (print 2))
1
2
1
> (prog2 1 (list 2) (print 3))
3
(2)
> (prog2 1)
1
> (prog1)
NIL
> 

=== LET binds in parallel, LET* in sequence
--- input
(let ((x 1)) (let ((x 2) (y x)) y))
(let ((x 1)) (let* ((x 2) (y x)) y))
(let (x) x)
(let ((x 1) (x 2)) x)
(let ((x 1 (print 2))) x)
(let ())
(setq z 0)
(let ((z 1)) (setq z 2) z)
z
(let ((z 1)) (car 5))
z
(let ((x)) x)
(let)
(let 5)
(let ((5 1)) 1)
(let (5) 1)
(let* (nil) 1)
--- output
> (let ((x 1)) (let ((x 2) (y x)) y))
1
> (let ((x 1)) (let* ((x 2) (y x)) y))
2
> (let (x) x)
NIL
> (let ((x 1) (x 2)) x)
2
> (let ((x 1 (print 2))) x)
1
> (let ())
NIL
> (setq z 0)
0
> (let ((z 1)) (setq z 2) z)
2
> z
0
> (let ((z 1)) (car 5))
error: bad argument type - 5
> z
0
> (let ((x)) x)
error: too few arguments - (LET ((X)) X)
> (let)
error: too few arguments - (LET)
> (let 5)
error: bad argument type - 5
> (let ((5 1)) 1)
error: bad argument type - 5
> (let (5) 1)
error: bad binding - (LET (5) 1)
> (let* (nil) 1)
error: bad binding - (LET* (NIL) 1)
> 

=== PROG, GO and RETURN
--- input
(prog ((i 0)) loop (setq i (1+ i)) (if (< i 3) (go loop)) (return i))
(prog () 1 "s" nil)
(prog () (return))
(setq a 5)
(prog ((a 1) (b a)) (return b))
(prog* ((a 1) (b a)) (return b))
(prog ((n 0)) top (setq n (1+ n)) (prog () (if (< n 3) (go top))) (return n))
(prog () (print (prog () (return 1))) (return 2))
(prog () (let ((x 1)) (return x)))
(prog ((i 1)) (go 1) (setq i 2) 1 (return i))
(go x)
(return 1)
(go)
(go a b)
(return 1 2)
--- output
> (prog ((i 0)) loop (setq i (1+ i)) (if (< i 3) (go loop)) (return i))
3
> (prog () 1 "s" nil)
NIL
> (prog () (return))
NIL
> (setq a 5)
5
> (prog ((a 1) (b a)) (return b))
5
> (prog* ((a 1) (b a)) (return b))
1
> (prog ((n 0)) top (setq n (1+ n)) (prog () (if (< n 3) (go top))) (return n))
3
> (prog () (print (prog () (return 1))) (return 2))
1
2
> (prog () (let ((x 1)) (return x)))
1
> (prog ((i 1)) (go 1) (setq i 2) 1 (return i))
error: no target for GO - (GO 1)
> (go x)
error: no target for GO - (GO X)
> (return 1)
error: no target for RETURN - (RETURN 1)
> (go)
error: too few arguments - (GO)
> (go a b)
error: too many arguments - (B)
> (return 1 2)
error: too many arguments - (2)
> 

=== a GO or RETURN that ends a statement of its tag body (directly or as an IF's branch) acts as the jump would; anywhere else it jumps
--- input
(prog ((n 0)) (progn (go a) (setq n 1)) a (return n))
(prog () (print (go a)) a (return 1))
(prog () (if t (progn (go a) (print (quote no)))) a (return (quote yes)))
(prog () (if (go a) (print (quote then)) (print (quote else))) a (return (quote yes)))
(prog ((i 0)) a (setq i (1+ i)) (if (< i 10) (if (< i 5) (go a) (go a)) (return i)))
(defun foo () (go x) (print (quote after)))
(prog () (progn (prog () (return 1)) (foo)) (print (quote no)) x (return (quote jumped)))
(do ((i 0 (1+ i))) (nil) (if (< i 3) nil (return i)))
(prog () (if t (return (list 1 2))))
(prog () (if (prog () (if t (return nil))) (go a) (go b)) a (return 1) b (return 2))
(catch (quote k) (prog () (if t (throw (quote k) 5)) (return 6)))
(prog ((i 0)) a (setq i (1+ i)) (if (< i 3) (go a)) (if (< i 6) (progn (setq i (+ i 10)) (go a))) (return i))
(prog () (if t (go nowhere)))
(prog () (if t (return 1 2)))
(dotimes (i 5) (if (= i 3) (return (* i 10))))
(prog () (if nil nil (go a)) (return 1) a (return 2))
--- output
> (prog ((n 0)) (progn (go a) (setq n 1)) a (return n))
0
> (prog () (print (go a)) a (return 1))
1
> (prog () (if t (progn (go a) (print (quote no)))) a (return (quote yes)))
YES
> (prog () (if (go a) (print (quote then)) (print (quote else))) a (return (quote yes)))
YES
> (prog ((i 0)) a (setq i (1+ i)) (if (< i 10) (if (< i 5) (go a) (go a)) (return i)))
10
> (defun foo () (go x) (print (quote after)))
FOO
> (prog () (progn (prog () (return 1)) (foo)) (print (quote no)) x (return (quote jumped)))
JUMPED
> (do ((i 0 (1+ i))) (nil) (if (< i 3) nil (return i)))
3
> (prog () (if t (return (list 1 2))))
(1 2)
> (prog () (if (prog () (if t (return nil))) (go a) (go b)) a (return 1) b (return 2))
2
> (catch (quote k) (prog () (if t (throw (quote k) 5)) (return 6)))
5
> (prog ((i 0)) a (setq i (1+ i)) (if (< i 3) (go a)) (if (< i 6) (progn (setq i (+ i 10)) (go a))) (return i))
14
> (prog () (if t (go nowhere)))
error: no target for GO - (GO NOWHERE)
> (prog () (if t (return 1 2)))
error: too many arguments - (2)
> (dotimes (i 5) (if (= i 3) (return (* i 10))))
30
> (prog () (if nil nil (go a)) (return 1) a (return 2))
2
> 

=== the last form of a COND clause or a PROGN ends a statement as an IF's branch does; the forms before it do not
--- input
(prog ((i 0)) a (setq i (1+ i)) (cond ((< i 5) (go a)) (t (return i))))
(prog () (cond ((go a) 1)) a (return 2))
(prog ((i 0)) a (cond ((< i 3) (setq i (1+ i)) (go a))) (return i))
(prog () (cond (t (go a) (print (quote no)))) a (return 1))
(prog ((i 0)) a (setq i (1+ i)) (if (< i 4) (progn (setq i (1+ i)) (go a))) (return i))
(prog () (progn (go a) (print (quote no))) a (return 1))
(prog () (progn) (return 1))
(prog () (cond ((prog () (return t)) (prog () (go b) b) (go a))) (return 1) a (return 2))
(prog ((i 0)) a (setq i (1+ i)) (cond ((< i 3) (progn (if (< i 2) (go a) (go a))))) (return (progn i)))
(progn 1 2 . 3)
(cond (t 1 2 . 3))
--- output
> (prog ((i 0)) a (setq i (1+ i)) (cond ((< i 5) (go a)) (t (return i))))
5
> (prog () (cond ((go a) 1)) a (return 2))
2
> (prog ((i 0)) a (cond ((< i 3) (setq i (1+ i)) (go a))) (return i))
3
> (prog () (cond (t (go a) (print (quote no)))) a (return 1))
1
> (prog ((i 0)) a (setq i (1+ i)) (if (< i 4) (progn (setq i (1+ i)) (go a))) (return i))
5
> (prog () (progn (go a) (print (quote no))) a (return 1))
1
> (prog () (progn) (return 1))
1
> (prog () (cond ((prog () (return t)) (prog () (go b) b) (go a))) (return 1) a (return 2))
2
> (prog ((i 0)) a (setq i (1+ i)) (cond ((< i 3) (progn (if (< i 2) (go a) (go a))))) (return (progn i)))
3
> (progn 1 2 . 3)
2
> (cond (t 1 2 . 3))
2
> 

=== an evaluation hook sees every form of a loop whose GO and RETURN end its statements
--- input
(defun h (f e) (setq n (1+ n)) (evalhook f h nil e))
(setq n 0)
(progn (setq *evalhook* h) (prog ((i 0)) a (setq i (1+ i)) (if (< i 3) (go a)) (return i)))
(progn (setq *evalhook* nil) n)
--- output
> (defun h (f e) (setq n (1+ n)) (evalhook f h nil e))
H
> (setq n 0)
0
> (progn (setq *evalhook* h) (prog ((i 0)) a (setq i (1+ i)) (if (< i 3) (go a)) (return i)))
3
> (progn (setq *evalhook* nil) n)
50
> 

=== a (GO tag) statement goes where the evaluated form says: GO rebound, shadowed, given a dotted list or a form
--- input
(prog ((n 0)) a (setq n (1+ n)) (cond ((= n 500) (return n))) (go a))
(prog ((n 0)) (prog () (go out)) (setq n 1) out (return n))
(prog ((go 5)) (go a) a (return 1))
(prog ((n 0)) a (setq n (1+ n)) (if (= n 3) (return n)) (go a . b))
(prog () (go (a)) (a) (return 2))
(defun go (tag) (print tag))
(prog () (go a) a (return 1))
--- output
> (prog ((n 0)) a (setq n (1+ n)) (cond ((= n 500) (return n))) (go a))
500
> (prog ((n 0)) (prog () (go out)) (setq n 1) out (return n))
0
> (prog ((go 5)) (go a) a (return 1))
error: bad function - (GO A)
> (prog ((n 0)) a (setq n (1+ n)) (if (= n 3) (return n)) (go a . b))
error: too many arguments - B
> (prog () (go (a)) (a) (return 2))
error: no target for GO - (GO (A))
> (defun go (tag) (print tag))
GO
> (prog () (go a) a (return 1))
error: unbound variable - A
> 

=== GO and RETURN reach the innermost dynamic target through a function call
--- input
(defun leave (v) (return v))
(prog () (leave 7) (print 1))
(defun jump () (go done))
(prog () (jump) (print 1) done (return 2))
(dolist (x (quote (1 2 3))) (if (= x 2) (leave x)))
(leave 1)
--- output
> (defun leave (v) (return v))
LEAVE
> (prog () (leave 7) (print 1))
7
> (defun jump () (go done))
JUMP
> (prog () (jump) (print 1) done (return 2))
2
> (dolist (x (quote (1 2 3))) (if (= x 2) (leave x)))
2
> (leave 1)
error: no target for RETURN - (RETURN V)
> 

=== DO steps in parallel, DO* in sequence
--- input
(do ((i 0 (1+ i)) (j 10)) ((= i 3) j))
(do ((i 0 (1+ i)) (j 0 i)) ((= i 3) j))
(do* ((i 0 (1+ i)) (j 0 i)) ((= i 3) j))
(do* ((a 1) (b (+ a 1))) (t b))
(do ((i 0 (1+ i)) (acc nil)) ((= i 3) (print i) acc) (setq acc (cons i acc)))
(do ((i 0 (1+ i))) ((= i 2)))
(do ((i 0 (1+ i))) (nil) (if (= i 4) (return i)))
(do ((i 0 (1+ i)) (n 0)) ((= i 3) n) (if (= i 1) (go skip)) (setq n (+ n 10)) skip (setq n (1+ n)))
(prog () (do () ((return 7))) (return 8))
(prog () (do ((i 0 (return 9))) (nil)) (return 8))
(prog () (do ((i 0 (go out))) (nil) tag) (return 8) out (return 10))
(do ((i 0 (1+ i))) ((= i 2) i) tag other)
(prog ((n 0)) tag (setq n 1))
(prog () tag)
(do () ((return 7)))
(do)
(do ())
(do 5 (t))
(do () 5)
--- output
> (do ((i 0 (1+ i)) (j 10)) ((= i 3) j))
10
> (do ((i 0 (1+ i)) (j 0 i)) ((= i 3) j))
2
> (do* ((i 0 (1+ i)) (j 0 i)) ((= i 3) j))
3
> (do* ((a 1) (b (+ a 1))) (t b))
2
> (do ((i 0 (1+ i)) (acc nil)) ((= i 3) (print i) acc) (setq acc (cons i acc)))
3
(2 1 0)
> (do ((i 0 (1+ i))) ((= i 2)))
NIL
> (do ((i 0 (1+ i))) (nil) (if (= i 4) (return i)))
4
> (do ((i 0 (1+ i)) (n 0)) ((= i 3) n) (if (= i 1) (go skip)) (setq n (+ n 10)) skip (setq n (1+ n)))
23
> (prog () (do () ((return 7))) (return 8))
7
> (prog () (do ((i 0 (return 9))) (nil)) (return 8))
9
> (prog () (do ((i 0 (go out))) (nil) tag) (return 8) out (return 10))
10
> (do ((i 0 (1+ i))) ((= i 2) i) tag other)
2
> (prog ((n 0)) tag (setq n 1))
NIL
> (prog () tag)
NIL
> (do () ((return 7)))
error: no target for RETURN - (RETURN 7)
> (do)
error: too few arguments - (DO)
> (do ())
error: too few arguments - (DO NIL)
> (do 5 (t))
error: bad argument type - 5
> (do () 5)
error: bad argument type - 5
> 

=== DOLIST and DOTIMES, whose count is the whole integer
--- input
(dolist (x (quote (a b)) x))
(dolist (x (quote (1 2 3))) (if (= x 2) (return x)))
(let ((s 0)) (dolist (x (list 1 2 3) s) (setq s (+ s x))))
(dotimes (i 3 i))
(dotimes (i -2 i))
(dotimes (i 65539 i))
(dotimes (i 40000 i))
(dotimes (i -70000 i))
(let ((n 0)) (dotimes (i 70000 (list i n)) (setq n (1+ n))))
(let ((l nil)) (dotimes (i 3 l) (setq l (cons i l))))
(dotimes (i 3) (if (= i 1) (return (quote one))))
(setq i 99)
(dotimes (i 2))
i
(dolist (x (list 1 2 3) (quote done)) again (if (= x 2) (progn (setq x 5) (go again))) (print x))
(dolist (x 5))
(dolist x)
(dolist (5 nil))
(dolist (x))
(dotimes (i (quote a)))
--- output
> (dolist (x (quote (a b)) x))
NIL
> (dolist (x (quote (1 2 3))) (if (= x 2) (return x)))
2
> (let ((s 0)) (dolist (x (list 1 2 3) s) (setq s (+ s x))))
6
> (dotimes (i 3 i))
3
> (dotimes (i -2 i))
-2
> (dotimes (i 65539 i))
65539
> (dotimes (i 40000 i))
40000
> (dotimes (i -70000 i))
-70000
> (let ((n 0)) (dotimes (i 70000 (list i n)) (setq n (1+ n))))
(70000 70000)
> (let ((l nil)) (dotimes (i 3 l) (setq l (cons i l))))
(2 1 0)
> (dotimes (i 3) (if (= i 1) (return (quote one))))
ONE
> (setq i 99)
99
> (dotimes (i 2))
NIL
> i
99
> (dolist (x (list 1 2 3) (quote done)) again (if (= x 2) (progn (setq x 5) (go again))) (print x))
1
5
3
DONE
> (dolist (x 5))
error: bad argument type - 5
> (dolist x)
error: bad argument type - X
> (dolist (5 nil))
error: bad argument type - 5
> (dolist (x))
error: too few arguments - (DOLIST (X))
> (dotimes (i (quote a)))
error: bad argument type - A
> 

=== CATCH and THROW
--- input
(catch (quote a) (catch (quote b) (throw (quote a) 1)) 2)
(catch (quote a) (catch (quote a) (throw (quote a) 1)) 2)
(catch (quote a))
(catch (quote a) 1 2)
(catch (quote a) (throw (quote a)))
(defun thrower (v) (throw (quote k) v))
(catch (quote k) (thrower 5) 6)
(catch (quote k) (dotimes (i 10) (if (= i 3) (throw (quote k) i))))
(setq x 0)
(catch (quote k) (let ((x 1)) (throw (quote k) x)))
x
(catch 1 (throw 1 2))
(throw (quote c))
(throw)
(throw (quote a) 1 2)
(catch)
--- output
> (catch (quote a) (catch (quote b) (throw (quote a) 1)) 2)
1
> (catch (quote a) (catch (quote a) (throw (quote a) 1)) 2)
2
> (catch (quote a))
NIL
> (catch (quote a) 1 2)
2
> (catch (quote a) (throw (quote a)))
NIL
> (defun thrower (v) (throw (quote k) v))
THROWER
> (catch (quote k) (thrower 5) 6)
5
> (catch (quote k) (dotimes (i 10) (if (= i 3) (throw (quote k) i))))
3
> (setq x 0)
0
> (catch (quote k) (let ((x 1)) (throw (quote k) x)))
1
> x
0
> (catch 1 (throw 1 2))
error: no target for THROW - (THROW 1 2)
> (throw (quote c))
error: no target for THROW - (THROW (QUOTE C))
> (throw)
error: too few arguments - (THROW)
> (throw (quote a) 1 2)
error: too many arguments - (2)
> (catch)
error: too few arguments - (CATCH)
> 

=== a THROW that ends a form of its CATCH's body (directly or as the last form of an IF, COND or PROGN) acts as the jump would; anywhere else, and a GO or RETURN in a CATCH's body, jumps
--- input
(catch (quote a) (print 1) (if t (throw (quote a) 2)) (print (quote no)))
(catch (quote a) (cond (nil 1) (t (print 1) (throw (quote a) 3))) (print (quote no)))
(catch (quote a) (if (throw (quote a) 4) (print (quote then))) (print (quote no)))
(catch (quote a) (progn (throw (quote a) 5) (print (quote no))) (print (quote no)))
(catch (quote a) (catch (quote b) (throw (quote a) 6)) (print (quote no)))
(catch (quote a) (catch (quote b) (if t (throw (quote b) 7))))
(catch (quote a) (prog () (throw (quote a) 8) (print (quote no))) (print (quote no)))
(catch (quote a) (mapcar (function (lambda (x) (throw (quote a) x))) (quote (9 10))) (print (quote no)))
(defun early (v) (throw (quote a) v) (print (quote no)))
(catch (quote a) (early 11) (print (quote no)))
(setq x 0)
(catch (quote a) (let ((x 12)) (throw (quote a) x)) (print (quote no)))
x
(prog () (catch (quote a) (return 13) (print (quote no))))
(prog () (catch (quote (l)) (go l) (print (quote no))) l (return 14))
(catch (quote (a)) (throw (quote (a)) 15))
(progn (catch (quote a) (if t (throw (quote a) 16))) (baktrace))
(catch (quote a) (if t (throw (quote a) (car 17))))
(defun h (f e) (setq n (1+ n)) (evalhook f h nil e))
(setq n 0)
(progn (setq *evalhook* h) (catch (quote a) (if t (throw (quote a) 18)) (print (quote no))))
(progn (setq *evalhook* nil) n)
--- output
> (catch (quote a) (print 1) (if t (throw (quote a) 2)) (print (quote no)))
1
2
> (catch (quote a) (cond (nil 1) (t (print 1) (throw (quote a) 3))) (print (quote no)))
1
3
> (catch (quote a) (if (throw (quote a) 4) (print (quote then))) (print (quote no)))
4
> (catch (quote a) (progn (throw (quote a) 5) (print (quote no))) (print (quote no)))
5
> (catch (quote a) (catch (quote b) (throw (quote a) 6)) (print (quote no)))
6
> (catch (quote a) (catch (quote b) (if t (throw (quote b) 7))))
7
> (catch (quote a) (prog () (throw (quote a) 8) (print (quote no))) (print (quote no)))
8
> (catch (quote a) (mapcar (function (lambda (x) (throw (quote a) x))) (quote (9 10))) (print (quote no)))
9
> (defun early (v) (throw (quote a) v) (print (quote no)))
EARLY
> (catch (quote a) (early 11) (print (quote no)))
11
> (setq x 0)
0
> (catch (quote a) (let ((x 12)) (throw (quote a) x)) (print (quote no)))
12
> x
0
> (prog () (catch (quote a) (return 13) (print (quote no))))
13
> (prog () (catch (quote (l)) (go l) (print (quote no))) l (return 14))
14
> (catch (quote (a)) (throw (quote (a)) 15))
error: no target for THROW - (THROW (QUOTE (A)) 15)
> (progn (catch (quote a) (if t (throw (quote a) 16))) (baktrace))
(BAKTRACE)
(PROGN (CATCH (QUOTE A) (IF T (THROW (QUOTE A) 16))) (BAKTRACE))
NIL
> (catch (quote a) (if t (throw (quote a) (car 17))))
error: bad argument type - 17
> (defun h (f e) (setq n (1+ n)) (evalhook f h nil e))
H
> (setq n 0)
0
> (progn (setq *evalhook* h) (catch (quote a) (if t (throw (quote a) 18)) (print (quote no))))
18
> (progn (setq *evalhook* nil) n)
18
> 

=== an exit that ends the last form of a closure called by a form at the end (as the statement, the CATCH's form or an IF's branch, whatever its arguments hold) acts as the jump would; in a closure that a built-in applies it jumps
--- input
(defun last-throws (v) (print v) (if t (throw (quote a) v)))
(catch (quote a) (last-throws 1) (print (quote no)))
(setq x 0)
(defun binds (x) (last-throws x))
(catch (quote a) (binds 2) (print (quote no)))
x
(defun ct (x y z) (if (not (< y x)) (throw (quote a) z) (ct (catch (quote a) (ct (1- x) y z)) (catch (quote a) (ct (1- y) z x)) (catch (quote a) (ct (1- z) x y)))))
(catch (quote a) (ct 6 4 2))
(catch (quote a) (mapcar (function (lambda (v) (print v) (throw (quote a) v))) (quote (3 4))) (print (quote no)))
(catch (quote a) (apply (function last-throws) (list 5)) (print (quote no)))
(defun last-returns () (if t (return 6)))
(prog () (last-returns) (print (quote no)))
(defun last-goes () (go out))
(prog () (last-goes) (print (quote no)) out (return 7))
(defun th (v) (throw (quote a) v))
(catch (quote a) (if t (th (list (catch (quote a) (th 8)) (catch (quote b) (catch (quote a) (th 9)))))))
(catch (quote a) (th (errset (prog () (car 1)) nil)) (print (quote no)))
(catch (quote a) (th (list (prog () (return 1)) (catch (quote b) 2) (errset (catch (quote a) (th 3))))) (print (quote no)))
(progn (catch (quote a) (binds 9)) (baktrace))
(defun h (f e) (setq n (1+ n)) (evalhook f h nil e))
(setq n 0)
(progn (setq *evalhook* h) (catch (quote a) (ct 5 3 1)))
(progn (setq *evalhook* nil) n)
--- output
> (defun last-throws (v) (print v) (if t (throw (quote a) v)))
LAST-THROWS
> (catch (quote a) (last-throws 1) (print (quote no)))
1
1
> (setq x 0)
0
> (defun binds (x) (last-throws x))
BINDS
> (catch (quote a) (binds 2) (print (quote no)))
2
2
> x
0
> (defun ct (x y z) (if (not (< y x)) (throw (quote a) z) (ct (catch (quote a) (ct (1- x) y z)) (catch (quote a) (ct (1- y) z x)) (catch (quote a) (ct (1- z) x y)))))
CT
> (catch (quote a) (ct 6 4 2))
3
> (catch (quote a) (mapcar (function (lambda (v) (print v) (throw (quote a) v))) (quote (3 4))) (print (quote no)))
3
3
> (catch (quote a) (apply (function last-throws) (list 5)) (print (quote no)))
5
5
> (defun last-returns () (if t (return 6)))
LAST-RETURNS
> (prog () (last-returns) (print (quote no)))
6
> (defun last-goes () (go out))
LAST-GOES
> (prog () (last-goes) (print (quote no)) out (return 7))
7
> (defun th (v) (throw (quote a) v))
TH
> (catch (quote a) (if t (th (list (catch (quote a) (th 8)) (catch (quote b) (catch (quote a) (th 9)))))))
(8 9)
> (catch (quote a) (th (errset (prog () (car 1)) nil)) (print (quote no)))
NIL
> (catch (quote a) (th (list (prog () (return 1)) (catch (quote b) 2) (errset (catch (quote a) (th 3))))) (print (quote no)))
(1 2 (3))
> (progn (catch (quote a) (binds 9)) (baktrace))
9
(BAKTRACE)
(PROGN (CATCH (QUOTE A) (BINDS 9)) (BAKTRACE))
NIL
> (defun h (f e) (setq n (1+ n)) (evalhook f h nil e))
H
> (setq n 0)
0
> (progn (setq *evalhook* h) (catch (quote a) (ct 5 3 1)))
2
> (progn (setq *evalhook* nil) n)
1094
> 

=== ERRSET catches errors, printing them unless its flag is NIL
--- input
(errset 5)
(errset (car 1))
(errset (car 1) nil)
(errset (car 1) (print 1))
(errset (errset (car 1) nil))
(errset (throw (quote nope)))
(catch (quote k) (errset (throw (quote k) 3)))
(prog () (errset (return 4)) (return 5))
(let ((q 1)) (errset (let ((q 2)) (car 5)) nil) q)
(errset)
(errset 1 2 3)
--- output
> (errset 5)
(5)
> (errset (car 1))
error: bad argument type - 1
NIL
> (errset (car 1) nil)
NIL
> (errset (car 1) (print 1))
error: bad argument type - 1
NIL
> (errset (errset (car 1) nil))
(NIL)
> (errset (throw (quote nope)))
error: no target for THROW - (THROW (QUOTE NOPE))
NIL
> (catch (quote k) (errset (throw (quote k) 3)))
3
> (prog () (errset (return 4)) (return 5))
4
> (let ((q 1)) (errset (let ((q 2)) (car 5)) nil) q)
1
> (errset)
error: too few arguments - (ERRSET)
> (errset 1 2 3)
error: too many arguments - (3)
> 

=== ERRSET under a break loop yields NIL once the loop is abandoned
--- input
(setq *breakenable* t)
(errset (car 1))
(clean-up)
(errset (car 2) nil)
(clean-up)
--- output
> (setq *breakenable* t)
T
> (errset (car 1))
error: bad argument type - 1
1:> (clean-up)
[ abort to previous level ]
NIL
> (errset (car 2) nil)
error: bad argument type - 2
1:> (clean-up)
[ abort to previous level ]
NIL
> 

=== A binding form gives back the Environment it found, whatever its frame's cdr became
--- input
(setq b 'outer)
(let ((a 1)) (rplacd (cdr (function (lambda () a))) (list (list (cons 'b 'spliced)))) b)
b
(prog ((a 1)) (rplacd (cdr (function (lambda () a))) (list (list (cons 'b 'spliced)))) (return b))
b
(do ((n 0 (+ n 1))) ((= n 1) b) (rplacd (cdr (function (lambda () n))) (list (list (cons 'b 'spliced)))))
b
(dotimes (i 1) (rplacd (cdr (function (lambda () i))) (list (list (cons 'b 'spliced)))))
b
(errset (let ((a 1)) (rplacd (cdr (function (lambda () a))) (list (list (cons 'b 'spliced)))) b) nil)
b
--- output
> (setq b 'outer)
OUTER
> (let ((a 1)) (rplacd (cdr (function (lambda () a))) (list (list (cons 'b 'spliced)))) b)
SPLICED
> b
OUTER
> (prog ((a 1)) (rplacd (cdr (function (lambda () a))) (list (list (cons 'b 'spliced)))) (return b))
SPLICED
> b
OUTER
> (do ((n 0 (+ n 1))) ((= n 1) b) (rplacd (cdr (function (lambda () n))) (list (list (cons 'b 'spliced)))))
SPLICED
> b
OUTER
> (dotimes (i 1) (rplacd (cdr (function (lambda () i))) (list (list (cons 'b 'spliced)))))
NIL
> b
OUTER
> (errset (let ((a 1)) (rplacd (cdr (function (lambda () a))) (list (list (cons 'b 'spliced)))) b) nil)
(SPLICED)
> b
OUTER
> 
