=== STRCAT joins texts in order and checks every argument first
--- input
(STRCAT "ab" "" "c")
(STRCAT)
(STRCAT "a" 'B 5)
--- output
> (STRCAT "ab" "" "c")
"abc"
> (STRCAT)
""
> (STRCAT "a" 'B 5)
error: bad argument type - B
> 
=== STRCAT makes 65534 characters but refuses one more
--- input
(SETQ S (STRING 120))
(DOTIMES (I 14) (SETQ S (STRCAT S S)))
(PROGN (SETQ S (STRCAT S S S (SUBSTR S 1 16382))) NIL)
(STRCAT S "y")
(STRCAT S S S S S)
--- output
> (SETQ S (STRING 120))
"x"
> (DOTIMES (I 14) (SETQ S (STRCAT S S)))
NIL
> (PROGN (SETQ S (STRCAT S S S (SUBSTR S 1 16382))) NIL)
NIL
> (STRCAT S "y")
error: insufficient string space - (STRCAT S "y")
> (STRCAT S S S S S)
error: insufficient string space - (STRCAT S S S S S)
> 
=== SUBSTR cuts at the end of the text
--- input
(SUBSTR "hello" 2)
(SUBSTR "hello" 2 3)
(SUBSTR "hello" 4 10)
(SUBSTR "hello" 1 32767)
(SUBSTR "hello" 6)
(SUBSTR "hello" 2 0)
(SUBSTR "hello" 65538 2)
--- output
> (SUBSTR "hello" 2)
"ello"
> (SUBSTR "hello" 2 3)
"ell"
> (SUBSTR "hello" 4 10)
"lo"
> (SUBSTR "hello" 1 32767)
"hello"
> (SUBSTR "hello" 6)
""
> (SUBSTR "hello" 2 0)
""
> (SUBSTR "hello" 65538 2)
"el"
> 
=== SUBSTR selects nothing for a start below 1 or a negative length
--- input
(SUBSTR "hello" 0 3)
(SUBSTR "hello" -1)
(SUBSTR "hello" 2 -1)
(SUBSTR "hello" 2 65535)
--- output
> (SUBSTR "hello" 0 3)
""
> (SUBSTR "hello" -1)
""
> (SUBSTR "hello" 2 -1)
""
> (SUBSTR "hello" 2 65535)
""
> 
=== SUBSTR argument errors
--- input
(SUBSTR "hello")
(SUBSTR 'HELLO 1)
(SUBSTR "hello" 1.0)
(SUBSTR "hello" 1 "2")
(SUBSTR "hello" 1 2 3)
--- output
> (SUBSTR "hello")
error: too few arguments - (SUBSTR "hello")
> (SUBSTR 'HELLO 1)
error: bad argument type - HELLO
> (SUBSTR "hello" 1.0)
error: bad argument type - 1
> (SUBSTR "hello" 1 "2")
error: bad argument type - "2"
> (SUBSTR "hello" 1 2 3)
error: too many arguments - (3)
> 
=== STRCAT of many arguments keeps each one's text in order
--- input
(STRCAT "a" "bc" "" "def" "g" "hi" "" "jkl" "m" "nop" "" "q")
(LENGTH (STRCAT "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij"))
--- output
> (STRCAT "a" "bc" "" "def" "g" "hi" "" "jkl" "m" "nop" "" "q")
"abcdefghijklmnopq"
> (LENGTH (STRCAT "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij" "abcdefghij"))
100
> 

=== SUBSTR of a selection that ends before, at or past the end of the text
--- input
(LIST (SUBSTR "hello" 3 2) (SUBSTR "hello" 3 3) (SUBSTR "hello" 3 4) (SUBSTR "hello" 5 1) (SUBSTR "hello" 6 1) (SUBSTR "" 1 1))
(PROGN (SETQ S "") (DOTIMES (I 100) (SETQ S (STRCAT S "0123456789"))) NIL)
(LIST (SUBSTR S 995 3) (SUBSTR S 999 5) (SUBSTR S 1000) (SUBSTR S 1001 1) (LENGTH (SUBSTR S 2 998)))
--- output
> (LIST (SUBSTR "hello" 3 2) (SUBSTR "hello" 3 3) (SUBSTR "hello" 3 4) (SUBSTR "hello" 5 1) (SUBSTR "hello" 6 1) (SUBSTR "" 1 1))
("ll" "llo" "llo" "o" "" "")
> (PROGN (SETQ S "") (DOTIMES (I 100) (SETQ S (STRCAT S "0123456789"))) NIL)
NIL
> (LIST (SUBSTR S 995 3) (SUBSTR S 999 5) (SUBSTR S 1000) (SUBSTR S 1001 1) (LENGTH (SUBSTR S 2 998)))
("456" "89" "9" "" 998)
> 

=== STRING makes a one-character string of the code's low 8 bits
--- input
(STRING 65)
(STRING 321)
(STRING 0)
(STRING 256)
(STRING 233)
(STRING -23)
(STRING "A")
--- output
> (STRING 65)
"A"
> (STRING 321)
"A"
> (STRING 0)
""
> (STRING 256)
""
> (STRING 233)
"\351"
> (STRING -23)
"\351"
> (STRING "A")
error: bad argument type - "A"
> 
=== CHAR reads a byte as a signed code
--- input
(CHAR "abc" 0)
(CHAR "abc" 2)
(CHAR (STRING 233) 0)
(CHAR "abc" 65537)
(STRING (CHAR (STRING 128) 0))
(CHAR "abc" 3)
(CHAR "abc" -1)
(CHAR "" 0)
(CHAR 'ABC 0)
(CHAR "abc")
--- output
> (CHAR "abc" 0)
97
> (CHAR "abc" 2)
99
> (CHAR (STRING 233) 0)
-23
> (CHAR "abc" 65537)
98
> (STRING (CHAR (STRING 128) 0))
"\200"
> (CHAR "abc" 3)
error: index out of range - 3
> (CHAR "abc" -1)
error: index out of range - -1
> (CHAR "" 0)
error: index out of range - 0
> (CHAR 'ABC 0)
error: bad argument type - ABC
> (CHAR "abc")
error: too few arguments - (CHAR "abc")
> 
