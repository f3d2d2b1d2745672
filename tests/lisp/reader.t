# The reader: tokens, numbers, the read macros, dotted pairs and their
# errors, and the read table as a program may change it.

=== NIL, case folding and dotted pairs
--- input
'(nil NIL ())
(eq 'Foo 'foo)
'((A . B) (A .B) (a b . c))
--- output
> '(nil NIL ())
(NIL NIL NIL)
> (eq 'Foo 'foo)
T
> '((A . B) (A .B) (a b . c))
((A . B) (A .B) (A B . C))
> 

=== misplaced dots and parentheses
--- input
'(A . B C)
'( . A)
'(A . )
)
'(a . b ;note
)
--- output
> '(A . B C)
error: invalid dotted pair
> '( . A)
error: invalid dotted pair
> '(A . )
error: misplaced right paren
> )
error: misplaced right paren
> '(a . b ;note
error: invalid dotted pair
> )
error: misplaced right paren
> 

=== quote-like prefixes build their forms
--- input
'(',@X ', @X `(a ,b ,@c) #'car)
--- output
> '(',@X ', @X `(a ,b ,@c) #'car)
((QUOTE (COMMA-AT X)) (QUOTE (COMMA @X)) (BACKQUOTE (A (COMMA B) (COMMA-AT C))) (FUNCTION CAR))
> 

=== numbers wrap around and read in their forms
--- input
'(2147483648 4294967297 12. +12 -7 1.5e 1e+ 1.e3 .5 -.5 +. 1+ 1.5. e5)
--- output
> '(2147483648 4294967297 12. +12 -7 1.5e 1e+ 1.e3 .5 -.5 +. 1+ 1.5. e5)
(-2147483648 1 12 12 -7 1.5 1 1000 0.5 -0.5 +. 1+ 1.5. E5)
> 

=== hexadecimal and character forms
--- input
'(#x1f #X1F #xFFFFFFFF #x )
'(#\a #\A #\  #\()
--- output
> '(#x1f #X1F #xFFFFFFFF #x )
(31 31 -1 0)
> '(#\a #\A #\  #\()
(97 65 32 40)
> 

=== vectors
--- input
#(1 (2) "x")
#()
#(a . b)
--- output
> #(1 (2) "x")
#(1 (2) "x")
> #()
#()
> #(a . b)
#(A . B)
> 

=== string escapes
--- input
'("\101" "\q" "a\nb" "\t\"")
--- output
> '("\101" "\q" "a\nb" "\t\"")
("A" "q" "a\nb" "\t"")
> 

=== illegal characters and dispatch characters
--- input
#q
'a|b
'ok
--- output
> #q
error: illegal character after # - 113
> 'a|b
A
error: illegal character - 124
> 'ok
OK
> 

=== long tokens keep their first hundred characters
--- input
(symbol-name 'aaaaaaaaaabbbbbbbbbbccccccccccddddddddddeeeeeeeeeeffffffffffgggggggggghhhhhhhhhhiiiiiiiiiijjjjjjjjjjkkkkkkkkkkllllllllllmmmmmmmmmmnnnnnnnnnnoooooooooo)
--- output
> (symbol-name 'aaaaaaaaaabbbbbbbbbbccccccccccddddddddddeeeeeeeeeeffffffffffgggggggggghhhhhhhhhhiiiiiiiiiijjjjjjjjjjkkkkkkkkkkllllllllllmmmmmmmmmmnnnnnnnnnnoooooooooo)
"AAAAAAAAAABBBBBBBBBBCCCCCCCCCCDDDDDDDDDDEEEEEEEEEEFFFFFFFFFFGGGGGGGGGGHHHHHHHHHHIIIIIIIIIIJJJJJJJJJJ"
> 

=== long string literals are read whole
--- input
(length "aaaaaaaaaabbbbbbbbbbccccccccccddddddddddeeeeeeeeeeffffffffffgggggggggghhhhhhhhhhiiiiiiiiiijjjjjjjjjjkkkkkkkkkkllllllllllmmmmmmmmmmnnnnnnnnnnoooooooooo")
--- output
> (length "aaaaaaaaaabbbbbbbbbbccccccccccddddddddddeeeeeeeeeeffffffffffgggggggggghhhhhhhhhhiiiiiiiiiijjjjjjjjjjkkkkkkkkkkllllllllllmmmmmmmmmmnnnnnnnnnnoooooooooo")
150
> 

=== a loaded file may hold vertical tabs between list elements, not outside
--- file vt.lsp escaped
(setq x '(a \x0b b))\n
--- file bad.lsp escaped
(setq y 1)\n\x0b\n
--- input
(load "vt")
x
(load "bad")
y
--- output
> (load "vt")
; loading "vt.lsp"
T
> x
(A B)
> (load "bad")
; loading "bad.lsp"
error: illegal character - 11
NIL
> y
1
> 

=== read macros can be replaced through the read table
--- input
(setf (aref *readtable* 33) (cons :tmacro (lambda (s c) (list (list 'bang (read s))))))
'!x
(setf (aref *readtable* 33) :constituent)
'a!b
--- output
> (setf (aref *readtable* 33) (cons :tmacro (lambda (s c) (list (list 'bang (read s))))))
(:TMACRO (LAMBDA (S C) (LIST (LIST (QUOTE BANG) (READ S)))))
> '!x
(BANG X)
> (setf (aref *readtable* 33) :constituent)
:CONSTITUENT
> 'a!b
A!B
> 

=== the dot inside a vector is just a symbol
--- input
#(1 . 2)
--- output
> #(1 . 2)
#(1 . 2)
> 

