# pp.lsp: PP breaks what does not fit in the line to show its structure.

=== A nested definition, a data list and a list of atoms, in a narrow line
--- input
(load "pp" nil)
(pp '(defun fact (n) (if (< n 2) 1 (* n (fact (1- n))))))
(setq *pp-width* 30)
(pp '(defun fact (n) (if (< n 2) 1 (* n (fact (1- n))))))
(setq *pp-width* 40)
(pp '(defun walk (tree) (let ((n 0)) (cond ((null tree) n) ((atom tree) 1) (t (+ (walk (car tree)) (walk (cdr tree))))))))
(setq *pp-width* 30)
(pp '((alpha . 1) (beta . 2) (gamma . 3) (delta . 4) (epsilon . 5)))
(pp '(a bb ccc dddd eeeee ffffff ggggggg hhhhhhhh iiiiiiiii))
(pp '((a b c d e f g h i j k l) . tail))
(setq q (cons nil nil))
(pp '(1 "two") q)
(list (read q) (read q))
--- output
> (load "pp" nil)
T
> (pp '(defun fact (n) (if (< n 2) 1 (* n (fact (1- n))))))
(DEFUN FACT (N) (IF (< N 2) 1 (* N (FACT (1- N)))))
NIL
> (setq *pp-width* 30)
30
> (pp '(defun fact (n) (if (< n 2) 1 (* n (fact (1- n))))))
(DEFUN FACT (N)
  (IF (< N 2)
      1
      (* N (FACT (1- N)))))
NIL
> (setq *pp-width* 40)
40
> (pp '(defun walk (tree) (let ((n 0)) (cond ((null tree) n) ((atom tree) 1) (t (+ (walk (car tree)) (walk (cdr tree))))))))
(DEFUN WALK (TREE)
  (LET ((N 0))
    (COND ((NULL TREE) N)
          ((ATOM TREE) 1)
          (T (+ (WALK (CAR TREE))
                (WALK (CDR TREE)))))))
NIL
> (setq *pp-width* 30)
30
> (pp '((alpha . 1) (beta . 2) (gamma . 3) (delta . 4) (epsilon . 5)))
((ALPHA . 1)
 (BETA . 2)
 (GAMMA . 3)
 (DELTA . 4)
 (EPSILON . 5))
NIL
> (pp '(a bb ccc dddd eeeee ffffff ggggggg hhhhhhhh iiiiiiiii))
(A BB CCC DDDD EEEEE FFFFFF
 GGGGGGG HHHHHHHH IIIIIIIII)
NIL
> (pp '((a b c d e f g h i j k l) . tail))
((A B C D E F G H I J K L) . TAIL)
NIL
> (setq q (cons nil nil))
(NIL)
> (pp '(1 "two") q)
NIL
> (list (read q) (read q))
((1 "two") NIL)
> 
