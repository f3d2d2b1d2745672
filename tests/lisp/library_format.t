# format.lsp: FORMAT's directives, its destinations and its errors.

=== Each directive, either case, and each destination
--- input
(load "format" nil)
(setq name "Ann")
(format nil "~A has ~D items~%" name 3)
(format nil "~s and ~a: ~~ ~d%" "x" "x" 50)
(list (format nil "") (format nil "no directives") (format nil "~A~A" "x" 5 6))
(format t "Hello, ~A!~%" 'world)
(setq q (cons nil nil))
(format q "(~S ~A)" "s" 'b)
(read q)
(progn (setq f (openo "out.txt")) (format f "~A~%" 'line) (close f))
(read-line (openi "out.txt"))
--- output
> (load "format" nil)
T
> (setq name "Ann")
"Ann"
> (format nil "~A has ~D items~%" name 3)
"Ann has 3 items\n"
> (format nil "~s and ~a: ~~ ~d%" "x" "x" 50)
""x" and x: ~ 50%"
> (list (format nil "") (format nil "no directives") (format nil "~A~A" "x" 5 6))
("" "no directives" "x5")
> (format t "Hello, ~A!~%" 'world)
Hello, WORLD!
NIL
> (setq q (cons nil nil))
(NIL)
> (format q "(~S ~A)" "s" 'b)
NIL
> (read q)
("s" B)
> (progn (setq f (openo "out.txt")) (format f "~A~%" 'line) (close f))
NIL
> (read-line (openi "out.txt"))
"LINE"
> 

=== A missing argument and an unknown directive are errors
--- input
(load "format" nil)
(format nil "~A and ~A" 1)
(format nil "50~")
(format nil "~Q" 1)
--- output
> (load "format" nil)
T
> (format nil "~A and ~A" 1)
error: too few format arguments - "~A and ~A"
> (format nil "50~")
error: unknown format directive - "~"
> (format nil "~Q" 1)
error: unknown format directive - "~Q"
> 
