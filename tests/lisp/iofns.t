=== READ: from a file, its end-of-file value, the NIL stream, a character queue
--- file data.txt
(a b) 12 "s" ; comment
--- input
(TYPE-OF (SETQ F (OPENI "data.txt")))
(LIST (READ F) (READ F) (READ F) (READ F) (READ F (QUOTE DONE)))
(CLOSE F)
(LIST (READ NIL) (READ NIL 0))
(SETQ Q (CONS NIL NIL))
(PRIN1 (QUOTE (X "y" 1.5)) Q)
(READ Q)
--- output
> (TYPE-OF (SETQ F (OPENI "data.txt")))
:FILE
> (LIST (READ F) (READ F) (READ F) (READ F) (READ F (QUOTE DONE)))
((A B) 12 "s" NIL DONE)
> (CLOSE F)
NIL
> (LIST (READ NIL) (READ NIL 0))
(NIL 0)
> (SETQ Q (CONS NIL NIL))
(NIL)
> (PRIN1 (QUOTE (X "y" 1.5)) Q)
(X "y" 1.5)
> (READ Q)
(X "y" 1.5)
> 

=== READ from the console takes the next line, with its own prompt
--- input
(READ)
(a . b)
(LIST (READ) (READ))
x y
--- output
> (READ)
> (a . b)
(A . B)
> (LIST (READ) (READ))
> x y
(X Y)
> 

=== PRINT, PRIN1, PRINC and TERPRI: escapes, the newline after, the stream argument
--- input
(PRINT (QUOTE A))
(PRIN1 "ab")
(PRINC "ab")
(PROGN (PRINC "x") (TERPRI) (PRINC "y") (TERPRI NIL))
(PRIN1 "ab" NIL)
(PRINT 1 *STANDARD-OUTPUT*)
(PRINT)
(PRINC 1 NIL 2)
(PRINC 1 5)
--- output
> (PRINT (QUOTE A))
A
A
> (PRIN1 "ab")
"ab""ab"
> (PRINC "ab")
ab"ab"
> (PROGN (PRINC "x") (TERPRI) (PRINC "y") (TERPRI NIL))
x
yNIL
> (PRIN1 "ab" NIL)
"ab"
> (PRINT 1 *STANDARD-OUTPUT*)
1
1
> (PRINT)
error: too few arguments - (PRINT)
> (PRINC 1 NIL 2)
error: too many arguments - (2)
> (PRINC 1 5)
error: bad argument type - 5
> 

=== FLATSIZE and FLATC count without writing, also past 32767 characters
--- input
(LIST (FLATSIZE "ab") (FLATC "ab") (FLATSIZE NIL) (FLATSIZE (QUOTE (1 . 2))) (FLATC (QUOTE (A "b"))))
(PROGN (SETQ S "abcdefgh") (DOTIMES (I 7) (SETQ S (STRCAT S S))) (SETQ L NIL) (DOTIMES (I 40) (SETQ L (CONS S L))) (LIST (FLATC S) (FLATC L) (FLATSIZE L)))
(FLATC)
--- output
> (LIST (FLATSIZE "ab") (FLATC "ab") (FLATSIZE NIL) (FLATSIZE (QUOTE (1 . 2))) (FLATC (QUOTE (A "b"))))
(4 2 3 7 5)
> (PROGN (SETQ S "abcdefgh") (DOTIMES (I 7) (SETQ S (STRCAT S S))) (SETQ L NIL) (DOTIMES (I 40) (SETQ L (CONS S L))) (LIST (FLATC S) (FLATC L) (FLATSIZE L)))
(1024 41001 41081)
> (FLATC)
error: too few arguments - (FLATC)
> 

=== OPENO writes newlines as CR LF; a symbol names the file
--- input
(TYPE-OF (SETQ F (OPENO (QUOTE OUT.TXT))))
(PRINT (QUOTE HELLO) F)
(PRINC "a b" F)
(WRITE-CHAR 10 F)
(CLOSE F)
--- output
> (TYPE-OF (SETQ F (OPENO (QUOTE OUT.TXT))))
:FILE
> (PRINT (QUOTE HELLO) F)
HELLO
> (PRINC "a b" F)
"a b"
> (WRITE-CHAR 10 F)
10
> (CLOSE F)
NIL
> 
--- expect-file OUT.TXT escaped
HELLO\r\na b\r\n

=== A file read drops CR and NUL, keeps bytes 128-255 and ends at Ctrl-Z only; a symbol name matches any case
--- file raw.txt escaped
A\r\nB\x00C\xc1\n\x9aE\n\x1aD\n
--- input
(TYPE-OF (SETQ F (OPENI (QUOTE RAW.TXT))))
(LIST (READ-LINE F) (READ-LINE F) (READ-LINE F) (READ-CHAR F) (PEEK-CHAR NIL F))
--- output
> (TYPE-OF (SETQ F (OPENI (QUOTE RAW.TXT))))
:FILE
> (LIST (READ-LINE F) (READ-LINE F) (READ-LINE F) (READ-CHAR F) (PEEK-CHAR NIL F))
("A" "BC\301" "\232E" NIL NIL)
> 

=== OPENI and OPENO: files that cannot be opened, names that are not names
--- input
(OPENI "nosuch.txt")
(OPENO "nodir/x.txt")
(OPENI 5)
(OPENO NIL)
(OPENI "a" "b")
--- output
> (OPENI "nosuch.txt")
NIL
> (OPENO "nodir/x.txt")
NIL
> (OPENI 5)
error: bad argument type - 5
> (OPENO NIL)
error: bad argument type - NIL
> (OPENI "a" "b")
error: too many arguments - ("b")
> 

=== CLOSE: a closed file stays a FILE node and is refused as a stream
--- file data.txt
abc
--- input
(TYPE-OF (SETQ F (OPENI "data.txt")))
(CLOSE F)
(CLOSE F)
(READ-CHAR F)
(TYPE-OF F)
(CLOSE 5)
--- output
> (TYPE-OF (SETQ F (OPENI "data.txt")))
:FILE
> (CLOSE F)
NIL
> (CLOSE F)
error: file not open - (CLOSE F)
> (READ-CHAR F)
error: file not open - (READ-CHAR F)
> (TYPE-OF F)
:FILE
> (CLOSE 5)
error: bad argument type - 5
> 

=== READ-LINE: chunks of a 250-character line, an empty line, a last line without newline
--- file lines.txt
A123456789B123456789C123456789D123456789E123456789F123456789G123456789H123456789I123456789J123456789K123456789L123456789M123456789N123456789O123456789P123456789Q123456789R123456789S123456789T123456789U123456789V123456789W123456789X123456789Y123456789

last
--- input
(TYPE-OF (SETQ F (OPENI "lines.txt")))
(SETQ S (READ-LINE F))
(FLATC S)
(LIST (READ-LINE F) (READ-LINE F) (READ-LINE F))
(READ-LINE NIL)
--- output
> (TYPE-OF (SETQ F (OPENI "lines.txt")))
:FILE
> (SETQ S (READ-LINE F))
"A123456789B123456789C123456789D123456789E123456789F123456789G123456789H123456789I123456789J123456789K123456789L123456789M123456789N123456789O123456789P123456789Q123456789R123456789S123456789T123456789U123456789V123456789W123456789X123456789Y123456789"
> (FLATC S)
250
> (LIST (READ-LINE F) (READ-LINE F) (READ-LINE F))
("" "last" NIL)
> (READ-LINE NIL)
NIL
> 

=== PEEK-CHAR leaves the character; its skip flag passes white space only
--- file data.txt
 	
X ;c
--- input
(TYPE-OF (SETQ F (OPENI "data.txt")))
(LIST (PEEK-CHAR NIL F) (PEEK-CHAR T F) (READ-CHAR F) (PEEK-CHAR T F) (READ-CHAR F))
(LIST (PEEK-CHAR T F) (READ-CHAR F) (READ-CHAR F) (PEEK-CHAR T F) (READ-CHAR F))
(PEEK-CHAR T NIL)
--- output
> (TYPE-OF (SETQ F (OPENI "data.txt")))
:FILE
> (LIST (PEEK-CHAR NIL F) (PEEK-CHAR T F) (READ-CHAR F) (PEEK-CHAR T F) (READ-CHAR F))
(32 88 88 59 59)
> (LIST (PEEK-CHAR T F) (READ-CHAR F) (READ-CHAR F) (PEEK-CHAR T F) (READ-CHAR F))
(99 99 10 NIL NIL)
> (PEEK-CHAR T NIL)
NIL
> 

=== Character queues: printing appends, reading takes the oldest first
--- input
(SETQ Q (CONS NIL NIL))
(PRINC "AB" Q)
Q
(WRITE-CHAR 67 Q)
(LIST (READ-CHAR Q) (PEEK-CHAR NIL Q) (READ-CHAR Q) (READ-CHAR Q) (READ-CHAR Q))
Q
(WRITE-CHAR 65)
(WRITE-CHAR (QUOTE A))
(READ-CHAR 5)
--- output
> (SETQ Q (CONS NIL NIL))
(NIL)
> (PRINC "AB" Q)
"AB"
> Q
((65 66) 66)
> (WRITE-CHAR 67 Q)
67
> (LIST (READ-CHAR Q) (PEEK-CHAR NIL Q) (READ-CHAR Q) (READ-CHAR Q) (READ-CHAR Q))
(65 66 66 67 NIL)
> Q
(NIL)
> (WRITE-CHAR 65)
A65
> (WRITE-CHAR (QUOTE A))
error: bad argument type - A
> (READ-CHAR 5)
error: bad argument type - 5
> 

=== A queue printed into itself, directly or as *STANDARD-OUTPUT*, prints what it held when the print began, even the cells its last cell cuts off
--- input
(SETQ Q (CONS NIL NIL))
(PRINT Q Q)
(READ-LINE Q)
(PROGN (PRINC "AB" Q) (PRIN1 (LIST Q) Q) (READ-LINE Q))
(PROGN (SETQ OUT *STANDARD-OUTPUT*) NIL)
(SETQ *STANDARD-OUTPUT* Q)
Q
(PROGN (SETQ *STANDARD-OUTPUT* OUT) NIL)
(LIST (READ-LINE Q) (READ-LINE Q) (READ-LINE Q) (READ-LINE Q))
(SETQ L (LIST 65 66 67))
(PROGN (SETQ R (CONS L L)) (PRIN1 R R) (READ-LINE R))
--- output
> (SETQ Q (CONS NIL NIL))
(NIL)
> (PRINT Q Q)
((40 78 73 76 41 10) 10)
> (READ-LINE Q)
"(NIL)"
> (PROGN (PRINC "AB" Q) (PRIN1 (LIST Q) Q) (READ-LINE Q))
"AB(((65 66) 66))"
> (PROGN (SETQ OUT *STANDARD-OUTPUT*) NIL)
NIL
> (SETQ *STANDARD-OUTPUT* Q)
Q
(PROGN (SETQ *STANDARD-OUTPUT* OUT) NIL)
NIL
> (LIST (READ-LINE Q) (READ-LINE Q) (READ-LINE Q) (READ-LINE Q))
("(NIL)" "> ((40 78 73 76 41 10 62 32) 32)" "> " NIL)
> (SETQ L (LIST 65 66 67))
(65 66 67)
> (PROGN (SETQ R (CONS L L)) (PRIN1 R R) (READ-LINE R))
"A((65 66 67) 65 66 67)"
> 

=== A write that fails is an error at the PRINT that flushes or at CLOSE, and the file is closed
# which PRINT flushes depends on the file buffer's size, and the addresses
# on how many chunks the file names are read in
--- skip-under-gc-stress
--- skip-under-small-limits
--- input
(SETQ F (OPENO "/dev/full"))
(PRINT (QUOTE HELLO) F)
(CLOSE F)
(CLOSE F)
(TYPE-OF (SETQ F (OPENO "/dev/full")))
(ERRSET (DOTIMES (I 2000) (PRINT I F)) NIL)
(PRINT 1 F)
(SETQ *BREAKENABLE* T)
(TYPE-OF (SETQ F (OPENO "/dev/full")))
(WRITE-CHAR 65 F)
(NULL (CLOSE F))
(CLEAN-UP)
--- output
> (SETQ F (OPENO "/dev/full"))
#<File: #10002004>
> (PRINT (QUOTE HELLO) F)
HELLO
> (CLOSE F)
error: file write failed - #<File: #10002004>
> (CLOSE F)
error: file not open - (CLOSE F)
> (TYPE-OF (SETQ F (OPENO "/dev/full")))
:FILE
> (ERRSET (DOTIMES (I 2000) (PRINT I F)) NIL)
NIL
> (PRINT 1 F)
error: file not open - (PRINT 1 F)
> (SETQ *BREAKENABLE* T)
T
> (TYPE-OF (SETQ F (OPENO "/dev/full")))
:FILE
> (WRITE-CHAR 65 F)
65
> (NULL (CLOSE F))
error: file write failed - #<File: #10010614>
1:> (CLEAN-UP)
[ abort to previous level ]
> 

=== A file that fails to write or read is closed after ERRSET catches the failure
--- input
(TYPE-OF (SETQ F (OPENO "/dev/full")))
(LIST (ERRSET (PRINT 1 F) NIL) (ERRSET (CLOSE F) NIL) (ERRSET (CLOSE F) NIL))
(TYPE-OF (SETQ F (OPENI "/proc/self/mem")))
(LIST (ERRSET (READ-CHAR F) NIL) (ERRSET (READ-CHAR F) NIL))
(TYPE-OF (SETQ F (OPENI "/proc/self/mem")))
(ERRSET (READ F) NIL)
--- output
> (TYPE-OF (SETQ F (OPENO "/dev/full")))
:FILE
> (LIST (ERRSET (PRINT 1 F) NIL) (ERRSET (CLOSE F) NIL) (ERRSET (CLOSE F) NIL))
((1) NIL NIL)
> (TYPE-OF (SETQ F (OPENI "/proc/self/mem")))
:FILE
> (LIST (ERRSET (READ-CHAR F) NIL) (ERRSET (READ-CHAR F) NIL))
(NIL NIL)
> (TYPE-OF (SETQ F (OPENI "/proc/self/mem")))
:FILE
> (ERRSET (READ F) NIL)
NIL
> 

=== A read error is reported, in a load too
# the addresses depend on how many chunks the file names are read in
--- skip-under-gc-stress
--- skip-under-small-limits
--- input
(SETQ F (OPENI "/proc/self/mem"))
(READ-LINE F)
(LOAD "/proc/self/./mem")
--- output
> (SETQ F (OPENI "/proc/self/mem"))
#<File: #10002004>
> (READ-LINE F)
error: file read failed - #<File: #10002004>
> (LOAD "/proc/self/./mem")
; loading "/proc/self/./mem"
error: file read failed - #<File: #10001f3c>
NIL
> 
