# apropos.lsp: symbols found by a part of their name, ignoring case.

=== APROPOS writes each symbol with what its value is; APROPOS-LIST answers them
--- input
(load "apropos" nil)
(apropos "mapl")
(setq my-string-var 1)
(defmacro my-string-mac () 1)
(defun my-string-fn () 1)
(apropos 'MY-STRing)
(apropos-list "unbou")
(apropos "zzqq")
--- output
> (load "apropos" nil)
T
> (apropos "mapl")
MAPL, a built-in function
MAPLIST, a built-in function
NIL
> (setq my-string-var 1)
1
> (defmacro my-string-mac () 1)
MY-STRING-MAC
> (defun my-string-fn () 1)
MY-STRING-FN
> (apropos 'MY-STRing)
MY-STRING-VAR, a variable
MY-STRING-FN, a function
MY-STRING-MAC, a macro
MY-STRING
NIL
> (apropos-list "unbou")
(*UNBOUND*)
> (apropos "zzqq")
NIL
> 
