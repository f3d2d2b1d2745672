# The web build's own answers, where its host differs from Linux's.

=== DOS has no command interpreter to start in the web build: it answers DOS's "file not found"
--- web-only
--- input
(dos "echo hi")
(dos 5)
--- output
> (dos "echo hi")
2
> (dos 5)
error: bad argument type - 5
> 

=== a node's address in the web build is one segment up, and PEEK reads the node there
--- web-only
--- input
(setq c (cons 1 2))
(/ (- (address-of c) 268435456) 65536)
(peek (address-of c))
(peek (- (address-of c) 65536))
--- output
> (setq c (cons 1 2))
(1 . 2)
> (/ (- (address-of c) 268435456) 65536)
1
> (peek (address-of c))
3
> (peek (- (address-of c) 65536))
0
> 
