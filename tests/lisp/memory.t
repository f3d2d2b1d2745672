# The node store and the collector as a program sees them: MEM, *GC-FLAG*,
# bounded memory, space given back, and exhaustion reported.

=== MEM right after start-up counts both stacks and the first segment
--- skip-under-gc-stress
--- input
(mem)
--- output
> (mem)
Nodes:       2000
Free nodes:  838
Segments:    1
Allocate:    2000
Total:       31890
Collections: 1
NIL
> 

=== --stack=N: MEM counts an EvalStack of N entries and a TraceStack of N/4
--- native-only
--- skip-under-gc-stress
--- args
--stack=1000000
--- input
(mem)
--- output
> (mem)
Nodes:       2000
Free nodes:  838
Segments:    1
Allocate:    2000
Total:       5021890
Collections: 1
NIL
> 

=== *GC-FLAG* makes every collection report itself
--- skip-under-gc-stress
--- input
(gc)
(setq *gc-flag* t)
(gc)
(setq *gc-flag* nil)
(gc)
--- output
> (gc)
NIL
> (setq *gc-flag* t)
T
> (gc)
[ gc: total 2000, 843 free ]
NIL
> (setq *gc-flag* nil)
NIL
> (gc)
NIL
> 

=== a program that builds and drops lists keeps its memory bounded
--- skip-under-gc-stress
--- input
(defun churn (k) (dotimes (i k) (let ((l nil)) (dotimes (j 300) (setq l (cons j l))))))
(churn 100)
(mem)
(churn 1000)
(mem)
--- output
> (defun churn (k) (dotimes (i k) (let ((l nil)) (dotimes (j 300) (setq l (cons j l))))))
CHURN
> (churn 100)
NIL
> (mem)
Nodes:       4000
Free nodes:  726
Segments:    2
Allocate:    2000
Total:       51910
Collections: 51
NIL
> (churn 1000)
NIL
> (mem)
Nodes:       4000
Free nodes:  724
Segments:    2
Allocate:    2000
Total:       51910
Collections: 551
NIL
> 

=== a long list held only in a variable survives collections unchanged
--- input
(setq l nil)
(dotimes (i 30000) (setq l (cons i l)))
(gc)
(list (length l) (car l) (nth 29999 l))
--- output
> (setq l nil)
NIL
> (dotimes (i 30000) (setq l (cons i l)))
NIL
> (gc)
NIL
> (list (length l) (car l) (nth 29999 l))
(30000 29999 0)
> 

=== dropped arrays and strings give their space back
--- skip-under-gc-stress
--- input
(setq a nil s nil)
(gc)
(mem)
(setq a (make-array 100) s (strcat "abc" "def"))
(setq a nil s nil)
(gc)
(mem)
--- output
> (setq a nil s nil)
NIL
> (gc)
NIL
> (mem)
Nodes:       2000
Free nodes:  830
Segments:    1
Allocate:    2000
Total:       31894
Collections: 2
NIL
> (setq a (make-array 100) s (strcat "abc" "def"))
"abcdef"
> (setq a nil s nil)
NIL
> (gc)
NIL
> (mem)
Nodes:       2000
Free nodes:  830
Segments:    1
Allocate:    2000
Total:       31894
Collections: 3
NIL
> 

=== running out of node space is reported without a break loop
--- skip-under-gc-stress
--- input
(setq *breakenable* t)
(alloc 0)
(setq keep nil)
(dotimes (i 100) (dotimes (j 1000) (setq keep (cons j keep))))
'still-running
(length keep)
--- output
> (setq *breakenable* t)
T
> (alloc 0)
2000
> (setq keep nil)
NIL
> (dotimes (i 100) (dotimes (j 1000) (setq keep (cons j keep))))
error: insufficient node space
> 'still-running
STILL-RUNNING
> (length keep)
402
> 

=== deep recursion ends in an evaluation stack overflow
--- input
(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(d 100)
(d 100000)
'still-running
--- output
> (defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
D
> (d 100)
100
> (d 100000)
error: evaulation stack overflow
> 'still-running
STILL-RUNNING
> 


=== a character queue as output with no node left hands the console back
--- skip-under-gc-stress
--- input
(setq q (cons nil nil))
(alloc 0)
(setq *standard-output* q)
(prog (l) top (setq l (cons 1 l)) (go top))
'after
--- output
> (setq q (cons nil nil))
(NIL)
> (alloc 0)
2000
> (setq *standard-output* q)
(prog (l) top (setq l (cons 1 l)) (go top))
> 'after
AFTER
> 

=== a search applies its test to a fresh argument list at every element
--- skip-under-gc-stress
--- input
(gc)
(progn (member 1 '(1 2 3 4 5)) (mem))
(progn (member 1 '(1 2 3 4 5)) (mem))
(progn (member 5 '(1 2 3 4 5)) (mem))
--- output
> (gc)
NIL
> (progn (member 1 '(1 2 3 4 5)) (mem))
Nodes:       2000
Free nodes:  799
Segments:    1
Allocate:    2000
Total:       31890
Collections: 2
NIL
> (progn (member 1 '(1 2 3 4 5)) (mem))
Nodes:       2000
Free nodes:  755
Segments:    1
Allocate:    2000
Total:       31890
Collections: 2
NIL
> (progn (member 5 '(1 2 3 4 5)) (mem))
Nodes:       2000
Free nodes:  703
Segments:    1
Allocate:    2000
Total:       31890
Collections: 2
NIL
> 

=== a search's test takes the same fresh argument list whether it is applied or run in line
--- skip-under-gc-stress
--- input
(gc)
(setq al '((1 . a) (2 . b) (3 . c)))
(list (assoc 3 al :test '=) (mem))
(list (assoc 3 al :test '=) (mem))
(list (assoc 3 al :test 'eql) (mem))
(list (assoc 3 al :test 'equal) (mem))
(list (assoc 3 al :test 'eq) (mem))
(list (assoc 1 al :test-not 'eql) (mem))
--- output
> (gc)
NIL
> (setq al '((1 . a) (2 . b) (3 . c)))
((1 . A) (2 . B) (3 . C))
> (list (assoc 3 al :test '=) (mem))
Nodes:       2000
Free nodes:  750
Segments:    1
Allocate:    2000
Total:       31899
Collections: 2
((3 . C) NIL)
> (list (assoc 3 al :test '=) (mem))
Nodes:       2000
Free nodes:  708
Segments:    1
Allocate:    2000
Total:       31899
Collections: 2
((3 . C) NIL)
> (list (assoc 3 al :test 'eql) (mem))
Nodes:       2000
Free nodes:  666
Segments:    1
Allocate:    2000
Total:       31899
Collections: 2
((3 . C) NIL)
> (list (assoc 3 al :test 'equal) (mem))
Nodes:       2000
Free nodes:  624
Segments:    1
Allocate:    2000
Total:       31899
Collections: 2
((3 . C) NIL)
> (list (assoc 3 al :test 'eq) (mem))
Nodes:       2000
Free nodes:  582
Segments:    1
Allocate:    2000
Total:       31899
Collections: 2
(NIL NIL)
> (list (assoc 1 al :test-not 'eql) (mem))
Nodes:       2000
Free nodes:  542
Segments:    1
Allocate:    2000
Total:       31899
Collections: 2
((2 . B) NIL)
> 

=== MEM counts collections past 32767
--- skip-under-gc-stress
--- input
(dotimes (i 33) (dotimes (j 1000) (gc)))
(mem)
--- output
> (dotimes (i 33) (dotimes (j 1000) (gc)))
NIL
> (mem)
Nodes:       2000
Free nodes:  808
Segments:    1
Allocate:    2000
Total:       31894
Collections: 33001
NIL
> 

=== a NUL read from a character queue ends the text, and its string gives back all it took
--- skip-under-gc-stress
--- input
(setq q (cons nil nil))
(defun put (l) (dolist (c l) (write-char c q)))
(defun cycle () (put '(34 65 0 66 34 10 67 0 68 10)) (list (read q) (read-line q) (read-line q)))
(cycle)
(gc)
(mem)
(cycle)
(gc)
(mem)
--- output
> (setq q (cons nil nil))
(NIL)
> (defun put (l) (dolist (c l) (write-char c q)))
PUT
> (defun cycle () (put '(34 65 0 66 34 10 67 0 68 10)) (list (read q) (read-line q) (read-line q)))
CYCLE
> (cycle)
("A" "" "C")
> (gc)
NIL
> (mem)
Nodes:       2000
Free nodes:  765
Segments:    1
Allocate:    2000
Total:       31906
Collections: 2
NIL
> (cycle)
("A" "" "C")
> (gc)
NIL
> (mem)
Nodes:       2000
Free nodes:  765
Segments:    1
Allocate:    2000
Total:       31906
Collections: 3
NIL
> 

=== The interpreter's own symbols and classes outlive a program that empties the symbol table
--- input
(let ((table *obarray*) (junk nil))
  (dotimes (i (length table)) (setf (aref table i) nil))
  (setq object nil class nil)
  (gc)
  (dotimes (i 3000) (setq junk (cons i junk)))
  (gc)
  (print (eval '(quote (a . b))))
  (length junk))
(car 'x)
--- output
> (let ((table *obarray*) (junk nil))
1>   (dotimes (i (length table)) (setf (aref table i) nil))
1>   (setq object nil class nil)
1>   (gc)
1>   (dotimes (i 3000) (setq junk (cons i junk)))
1>   (gc)
1>   (print (eval '(quote (a . b))))
1>   (length junk))
(A . B)
3000
> (car 'x)
error: unbound variable - CAR
> 
