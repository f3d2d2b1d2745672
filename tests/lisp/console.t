# The console line editor fed through a pipe: editing keys, the control
# keys at the input line, codes that throw the line away, and the line limit.

=== backspace and tab edit the piped line as they would at a terminal
--- input escaped
'(ab\x08c\td)\n(list 1\t2)\n
--- output escaped
> '(ab\x08 \x08c  d)\n(AC D)\n> (list 1       2)\n(1 2)\n> \n

=== Ctrl-G leaves the innermost break loop; Ctrl-P continues it
--- input escaped
(setq *breakenable* t)\n(car 'x)\n(break)\n\x10(cdr 'y)\n\x07'done\n
--- output
> (setq *breakenable* t)
T
> (car 'x)
error: bad argument type - X
1:> (break)
break: **BREAK**
2:> 
[ continue from break loop ]
NIL
1:> (cdr 'y)
error: bad argument type - Y
2:> 
[ abort to previous level ]
1:> 'done
DONE
1:> 
[ abort to previous level ]
> 

=== Ctrl-C at the input line goes to the top level
--- input escaped
(setq *breakenable* t)\n(car 'x)\n(car 'y)\n\x03'back\n
--- output
> (setq *breakenable* t)
T
> (car 'x)
error: bad argument type - X
1:> (car 'y)
error: bad argument type - Y
2:> 
[ back to the top level ]
> 'back
BACK
> 

=== other control codes throw the line away and reach the reader
--- input escaped
'(a b\x02)\n'fine\n
--- output
> '(a b
error: illegal character - 2
> )
error: misplaced right paren
> 'fine
FINE
> 

=== codes 128-254 are typed characters, passed through byte for byte in any locale; 255 is not
--- env
LANG=C.UTF-8
--- input escaped
(length "caf\x82")\n(princ "\x82\xc8\xfe")\n'(a \xff b)\n
--- output escaped
> (length "caf\x82")\n4\n> (princ "\x82\xc8\xfe")\n\x82\xc8\xfe"\\202\\310\\376"\n> '(a \nerror: illegal character - 255\n>  b)\nerror: unbound variable - B\n> \n

=== Ctrl-Z in the middle of a line ends the input
--- input escaped
'(a b\x1a c)\n
--- output
> '(a b

=== the console line keeps 199 characters and the newline
--- input escaped
(length "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")\n
--- output
> (length "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
1> 
1> 
error: unexpected EOF
> 
