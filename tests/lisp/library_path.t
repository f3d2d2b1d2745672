# The library as a whole. LOAD's library path: a name LOAD cannot open in
# the current folder is looked for in QUIRN_PATH's folders, then the
# installed library, then the build's library folder; a name with a folder
# part is not searched. And the modules loaded together.

=== The current folder comes first, then the library folder; a symbol's name is matched ignoring case there too
--- file sort.lsp
(setq which 'here)
--- input
(load "sort")
(list which (boundp 'sort))
(load 'format)
(format nil "~A" which)
--- output

--- output
> (load "sort")
; loading "sort.lsp"
T
> (list which (boundp 'sort))
(HERE NIL)
> (load 'format)
; loading "FORMAT.lsp"
T
> (format nil "~A" which)
"HERE"
> 

=== QUIRN_PATH's folders are searched in order, empty elements skipped, before the library folder (the web build's programs see no environment variables)
--- native-only
--- env
QUIRN_PATH=::first::second:
--- file first/both.lsp
(setq from 'first)
--- file second/both.lsp
(setq from 'second)
--- file second/only.lsp
(setq only 'second)
--- file second/sort.lsp
(setq sort 'mine)
--- input
(load "both")
from
(load "only")
only
(load "sort")
sort
--- output

--- output
> (load "both")
; loading "both.lsp"
T
> from
FIRST
> (load "only")
; loading "only.lsp"
T
> only
SECOND
> (load "sort")
; loading "sort.lsp"
T
> sort
MINE
> 

=== A name with a folder part is opened as named, and a name found nowhere fails as before
--- native-only
--- env
QUIRN_PATH=lib
--- file lib/extra.lsp
(setq extra t)
--- input
(load "sub/sort")
(load "lib/extra")
extra
(load "nosuch")
(load "nosuch" nil)
--- output

--- output
> (load "sub/sort")
; loading "sub/sort.lsp"
NIL
> (load "lib/extra")
; loading "lib/extra.lsp"
T
> extra
T
> (load "nosuch")
; loading "nosuch.lsp"
NIL
> (load "nosuch" nil)
NIL
> 

=== Every module loads beside the others and replaces no built-in, special form or system variable
--- file values.lsp
; Every symbol with a value, paired with it (*UNBOUND* cannot be bound).
(defun values-now (skip)
  (let ((pairs nil))
    (dotimes (b (length *obarray*))
      (do ((c (aref *obarray* b) (cdr c))) ((null c))
        (if (and (not (member (car c) skip)) (boundp (car c)))
            (setq pairs (cons (cons (car c) (symbol-value (car c))) pairs)))))
    pairs))
--- input
(load "values" nil)
(progn (setq before (values-now '(*unbound* before values-now))) (consp before))
(mapcar (function (lambda (m) (load m nil))) '("control" "sort" "seq" "strings" "format" "trace" "time" "apropos" "describe" "pp"))
(length (remove-if (function (lambda (b) (eq (symbol-value (car b)) (cdr b)))) before))
--- output
> (load "values" nil)
T
> (progn (setq before (values-now '(*unbound* before values-now))) (consp before))
T
> (mapcar (function (lambda (m) (load m nil))) '("control" "sort" "seq" "strings" "format" "trace" "time" "apropos" "describe" "pp"))
(T T T T T T T T T T)
> (length (remove-if (function (lambda (b) (eq (symbol-value (car b)) (cdr b)))) before))
0
> 
