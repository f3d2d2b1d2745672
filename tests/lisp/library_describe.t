# describe.lsp: DESCRIBE of each kind of value.

=== Each type, a symbol's value and properties, a function's parameters
--- input
(load "describe" nil)
(describe 42)
(describe 1.5)
(describe "a")
(describe nil)
(describe :key)
(setq x nil)
(putprop 'x 'red 'color)
(describe 'x)
(describe 'unbound-thing)
(describe '(1 2 3))
(describe #(1 2))
(defun sq (n) (* n n))
(describe sq)
(defmacro m (a &rest b) a)
(describe m)
--- output
> (load "describe" nil)
T
> (describe 42)
42 is an integer
NIL
> (describe 1.5)
1.5 is a float
NIL
> (describe "a")
"a" is a string of 1 character
NIL
> (describe nil)
NIL is NIL, the empty list and false
NIL
> (describe :key)
:KEY is a keyword
NIL
> (setq x nil)
NIL
> (putprop 'x 'red 'color)
RED
> (describe 'x)
X is a symbol
  its value is NIL
  its property COLOR is RED
NIL
> (describe 'unbound-thing)
UNBOUND-THING is a symbol
  it has no value
NIL
> (describe '(1 2 3))
(1 2 3) is a list of 3 elements
NIL
> (describe #(1 2))
#(1 2) is an array of 2 elements
NIL
> (defun sq (n) (* n n))
SQ
> (describe sq)
((LAMBDA (N) (* N N))) is a function of the parameters (N)
NIL
> (defmacro m (a &rest b) a)
M
> (describe m)
((MACRO (A &REST B) A)) is a macro of the parameters (A &REST B)
NIL
> 

=== An object's variables, as :SHOW writes them
--- skip-under-gc-stress
--- skip-under-small-limits
--- input
(load "describe" nil)
(setq p (class :new '(a b)))
(p :answer :isnew '() '((setq a 1) self))
(describe (p :new))
--- output
> (load "describe" nil)
T
> (setq p (class :new '(a b)))
#<Object: #100141e2>
> (p :answer :isnew '() '((setq a 1) self))
#<Object: #100141e2>
> (describe (p :new))
#<Object: #10013eea> is an object
Object is #<Object: #10013eea>, Class is #<Object: #100141e2>
  A = 1
  B = NIL
NIL
> 
