# Start-up, the command line, the top-level loop, errors, break loops and
# back-traces, as a piped session shows them.

=== values are echoed and printed, errors discard the rest of the line
--- input
'(a . b)
foo (car 1)
(car 1) 'never-read
'after
--- output
> '(a . b)
(A . B)
> foo (car 1)
error: unbound variable - FOO
> (car 1) 'never-read
error: bad argument type - 1
> 'after
AFTER
> 

=== a list spanning lines shows its depth in the prompt
--- input
'(a
(b
c))
--- output
> '(a
1> (b
2> c))
(A (B C))
> 

=== end of input inside a list reports unexpected EOF
--- input
'(a
--- output
> '(a
1> 
1> 
error: unexpected EOF
> 

=== a break loop continues an unbound variable with its new value
--- input
(setq *breakenable* t)
(list 1 foo)
(setq foo 5)
(continue)
--- output
> (setq *breakenable* t)
T
> (list 1 foo)
error: unbound variable - FOO
if continued: try evaluating symbol again
1:> (setq foo 5)
5
1:> (continue)
[ continue from break loop ]
(1 5)
> 

=== CLEAN-UP and end of input leave one break level each
--- input
(setq *breakenable* t)
(car 'x)
(cdr 'y)
(clean-up)
(top-level)
--- output
> (setq *breakenable* t)
T
> (car 'x)
error: bad argument type - X
1:> (cdr 'y)
error: bad argument type - Y
2:> (clean-up)
[ abort to previous level ]
1:> (top-level)
[ back to the top level ]
> 

=== a non-continuable error cannot be continued
--- input
(setq *breakenable* t)
(car 'x)
(continue)
(continue)
(clean-up)
--- output
> (setq *breakenable* t)
T
> (car 'x)
error: bad argument type - X
1:> (continue)
error: this error can't be continued
1:> (continue)
error: this error can't be continued
1:> (clean-up)
[ abort to previous level ]
> 

=== top-level exits and break-loop exits outside a break loop
--- input
(top-level)
(continue)
(clean-up)
(return 1)
--- output
> (top-level)
[ back to the top level ]
> (continue)
error: not in a break loop
> (clean-up)
error: not in a break loop
> (return 1)
error: no target for RETURN - (RETURN 1)
> 

=== back-traces on entry to a break loop honour the limit
--- input
(defun f (x) (g x))
(defun g (x) (car x))
(setq *breakenable* t *tracenable* t *tracelimit* 2)
(f 5)
(setq *tracelimit* 0)
(f 6)
(setq *tracelimit* nil)
(f 7)
(top-level)
--- output
> (defun f (x) (g x))
F
> (defun g (x) (car x))
G
> (setq *breakenable* t *tracenable* t *tracelimit* 2)
2
> (f 5)
error: bad argument type - 5
(CAR X)
(G X)
1:> (setq *tracelimit* 0)
0
1:> (f 6)
error: bad argument type - 6
2:> (setq *tracelimit* nil)
NIL
2:> (f 7)
error: bad argument type - 7
(CAR X)
(G X)
(F 7)
(CAR X)
(G X)
(F 6)
(CAR X)
(G X)
(F 5)
3:> (top-level)
[ back to the top level ]
> 

=== ERROR with and without an argument
--- input
(error "plain")
(error "with nil" nil)
(error "with list" '(1 "s"))
--- output
> (error "plain")
error: plain
> (error "with nil" nil)
error: with nil - NIL
> (error "with list" '(1 "s"))
error: with list - (1 "s")
> 

=== *ERROR-OUTPUT* exists only in script mode
--- input
*error-output*
--- output
> *error-output*
error: unbound variable - *ERROR-OUTPUT*
> 

=== init.lsp is loaded silently, then the command-line files
--- file init.lsp
(setq from-init 1)
(print 'init-done)
--- file prog.lsp
(setq from-prog (+ from-init 1))
--- args
prog
--- input
from-prog
--- output
INIT-DONE
; loading "prog.lsp"
> from-prog
2
> 

=== -v echoes every value loaded; options take either case; others are ignored (with a warning)
--- file a.lsp
(+ 1 2)
'b
--- args
-V -x a.lsp
--- output
; loading "a.lsp"
3
B
> 

=== an error in init.lsp ends that file only
--- file init.lsp
(setq x 1)
(car 'oops)
(setq x 2)
--- file b.lsp
(setq y x)
--- args
b.lsp
--- input
(list x y)
--- output
error: bad argument type - OOPS
; loading "b.lsp"
> (list x y)
(1 1)
> 

=== a missing command-line file stops the remaining ones and makes EXIT's status 1
--- file second.lsp
(setq second t)
--- args
missing second
--- input
second
(exit)
--- output
; loading "missing.lsp"
error: can't load file
> second
error: unbound variable - SECOND
> (exit)
--- status
1

=== the transcript holds the dialogue but not the banner
--- args
-tlog.txt
--- input
(+ 1 2)
"done"
--- output
> (+ 1 2)
3
> "done"
"done"
> 
--- expect-file log.txt escaped
> (+ 1 2)\r\n3\r\n> "done"\r\n"done"\r\n> \r\n

=== -t FILE with a space names the transcript; -T is the same; the last -t wins
--- args
-t first.txt -Tlast.txt
--- input
(openi "first.txt")
--- output
> (openi "first.txt")
NIL
> 
--- expect-file last.txt escaped
> (openi "first.txt")\r\nNIL\r\n> \r\n

=== a transcript file that cannot be opened is reported
--- args
-t
--- input
'ok
--- output
can't open transcript file: 
> 'ok
OK
> 


=== --version prints the banner line alone and ends the run before any file
--- file init.lsp
(print 'init-ran)
--- args
-tlog.txt --version prog.lsp
--- input
(print 'never-read)
--- output escaped

--- status
0

=== quirnpc answers --version the same way
--- program
quirnpc
--- args
--version
--- input
(print 'never-read)
--- output escaped

--- status
0

=== a malformed character queue as *STANDARD-INPUT* or *STANDARD-OUTPUT* fails once, then the console takes over again
--- input
(setq *standard-input* (cons 1 2))
(+ 1 2)
(setq *standard-output* (cons 1 2))
(+ 3 4)
--- output
> (setq *standard-input* (cons 1 2))
(1 . 2)
error: bad stream
> (+ 1 2)
3
> (setq *standard-output* (cons 1 2))
> (+ 3 4)
7
> 
