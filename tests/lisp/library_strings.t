# strings.lsp: comparing strings, changing their case, and turning values
# into text and back.

=== Comparisons by character code, symbols standing for their names, and case
--- input
(load "strings" nil)
(list (string= "abc" "abc") (string= "abc" "abd") (string= 'foo "FOO") (string= "" ""))
(list (string< "abc" "abd") (string< "ab" "abc") (string< "abc" "ab") (string< "a" "a") (string< "" "a"))
(list (string> "b" "a") (string> "a" "b") (string< "z" "\202") (string> "z" "\202"))
(list (string-equal "Hello" "hELLO") (string-equal "a" "b"))
(list (string-upcase "Hello, World 1") (string-downcase "Hello, World 1") (string-upcase 'sym))
--- output
> (load "strings" nil)
T
> (list (string= "abc" "abc") (string= "abc" "abd") (string= 'foo "FOO") (string= "" ""))
(T NIL T T)
> (list (string< "abc" "abd") (string< "ab" "abc") (string< "abc" "ab") (string< "a" "a") (string< "" "a"))
(T T NIL NIL T)
> (list (string> "b" "a") (string> "a" "b") (string< "z" "\202") (string> "z" "\202"))
(T NIL T NIL)
> (list (string-equal "Hello" "hELLO") (string-equal "a" "b"))
(T NIL)
> (list (string-upcase "Hello, World 1") (string-downcase "Hello, World 1") (string-upcase 'sym))
("HELLO, WORLD 1" "hello, world 1" "SYM")
> 

=== Values to text and text to values
--- input
(load "strings" nil)
(list (princ-to-string 42) (princ-to-string -1.5) (princ-to-string "") (princ-to-string '(a "b")))
(prin1-to-string '(a "b" 1.5))
(length (prin1-to-string "ab"))
(list (read-from-string "(1 2 x) more") (read-from-string ""))
(list (parse-integer " -42 ") (parse-number "1.5") (parse-number "7"))
(parse-integer "1.5")
(parse-integer "4x")
(parse-number "x")
(read-from-string "(1")
--- output
> (load "strings" nil)
T
> (list (princ-to-string 42) (princ-to-string -1.5) (princ-to-string "") (princ-to-string '(a "b")))
("42" "-1.5" "" "(A b)")
> (prin1-to-string '(a "b" 1.5))
"(A "b" 1.5)"
> (length (prin1-to-string "ab"))
4
> (list (read-from-string "(1 2 x) more") (read-from-string ""))
((1 2 X) NIL)
> (list (parse-integer " -42 ") (parse-number "1.5") (parse-number "7"))
(-42 1.5 7)
> (parse-integer "1.5")
error: not an integer - "1.5"
> (parse-integer "4x")
error: not an integer - "4x"
> (parse-number "x")
error: not a number - "x"
> (read-from-string "(1")
error: unexpected EOF - (READ QUEUE)
> 
