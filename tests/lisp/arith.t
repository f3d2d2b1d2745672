=== folding with one argument and with several
--- input
(+)
(+ 5)
(- 5)
(- 5.0)
(/ 4)
(REM 7.5)
(EXPT 2)
(- 10 1 2)
(* 2 3 4)
--- output
> (+)
error: too few arguments - (+)
> (+ 5)
5
> (- 5)
-5
> (- 5.0)
-5
> (/ 4)
4
> (REM 7.5)
7.5
> (EXPT 2)
2
> (- 10 1 2)
7
> (* 2 3 4)
24
> 
=== integers wrap around at 32 bits
--- input
(+ 2147483647 1)
(- -2147483648 1)
(* 65536 65536)
(* 123456789 1000)
(- -2147483648)
(/ -2147483648 -1)
(REM -2147483648 -1)
(1+ 2147483647)
(1- -2147483648)
(ABS -2147483648)
--- output
> (+ 2147483647 1)
-2147483648
> (- -2147483648 1)
2147483647
> (* 65536 65536)
0
> (* 123456789 1000)
-1097262584
> (- -2147483648)
-2147483648
> (/ -2147483648 -1)
-2147483648
> (REM -2147483648 -1)
0
> (1+ 2147483647)
-2147483648
> (1- -2147483648)
2147483647
> (ABS -2147483648)
-2147483648
> 
=== a FLONUM anywhere makes the result a FLONUM
--- input
(+ 1 2.0 3)
(/ (+ 1 2.0 3) 4)
(/ (MAX 5 1.0) 2)
(/ (MIN 1 2.0) 2)
(/ (+ 0.5 1 1) 2)
(/ 7 2)
(/ 7 2.0)
(/ (EXPT 2 3.0) 16)
(EXPT 2.0 3)
(EXPT 2 0.5)
--- output
> (+ 1 2.0 3)
6
> (/ (+ 1 2.0 3) 4)
1.5
> (/ (MAX 5 1.0) 2)
2.5
> (/ (MIN 1 2.0) 2)
0.5
> (/ (+ 0.5 1 1) 2)
1.25
> (/ 7 2)
3
> (/ 7 2.0)
3.5
> (/ (EXPT 2 3.0) 16)
0.5
> (EXPT 2.0 3)
8
> (EXPT 2 0.5)
1.41421
> 
=== quotients truncate toward zero, remainders take the dividend's sign
--- input
(/ -7 2)
(/ 7 -2)
(REM -7 2)
(REM 7 -2)
(REM 100 7 4)
(/ -7.0 2)
--- output
> (/ -7 2)
-3
> (/ 7 -2)
-3
> (REM -7 2)
-1
> (REM 7 -2)
1
> (REM 100 7 4)
2
> (/ -7.0 2)
-3.5
> 
=== division by zero, found before later arguments are looked at
--- input
(/ 1 0)
(REM 1 0)
(/ 1.0 0)
(/ 0 0.0)
(/ 1 0 'A)
(/ 1 'A 0)
(+ 1 'A 0.5)
(+ 1.5 NIL)
(- "1" 1)
--- output
> (/ 1 0)
error: division by zero - (/ 1 0)
> (REM 1 0)
error: division by zero - (REM 1 0)
> (/ 1.0 0)
error: division by zero - (/ 1 0)
> (/ 0 0.0)
error: division by zero - (/ 0 0)
> (/ 1 0 'A)
error: division by zero - (/ 1 0 (QUOTE A))
> (/ 1 'A 0)
error: bad argument type - A
> (+ 1 'A 0.5)
error: bad argument type - A
> (+ 1.5 NIL)
error: bad argument type - NIL
> (- "1" 1)
error: bad argument type - "1"
> 
=== operations a mode lacks
--- input
(EXPT 2 3)
(EXPT 2 3 'A)
(REM 7.0 2)
(LOGAND 1.0 1)
(LOGIOR 1 2.0)
(LOGNOT 1.0)
(SIN 0)
(SQRT 4)
(EXP 0)
(SQRT -4.0)
--- output
> (EXPT 2 3)
error: bad integer operation - (EXPT 2 3)
> (EXPT 2 3 'A)
error: bad integer operation - (EXPT 2 3 (QUOTE A))
> (REM 7.0 2)
error: bad floating point operation - (REM 7 2)
> (LOGAND 1.0 1)
error: bad floating point operation - (LOGAND 1 1)
> (LOGIOR 1 2.0)
error: bad floating point operation - (LOGIOR 1 2)
> (LOGNOT 1.0)
error: bad floating point operation - (LOGNOT 1)
> (SIN 0)
error: bad integer operation - (SIN 0)
> (SQRT 4)
error: bad integer operation - (SQRT 4)
> (EXP 0)
error: bad integer operation - (EXP 0)
> (SQRT -4.0)
error: square root of a negative number - (SQRT -4)
> 
=== bitwise operations
--- input
(LOGAND 12 10)
(LOGIOR 12 10)
(LOGXOR 12 10)
(LOGAND -1 255 60)
(LOGNOT 0)
(LOGNOT -2147483648)
--- output
> (LOGAND 12 10)
8
> (LOGIOR 12 10)
14
> (LOGXOR 12 10)
6
> (LOGAND -1 255 60)
60
> (LOGNOT 0)
-1
> (LOGNOT -2147483648)
2147483647
> 
=== one-argument functions
--- input
(1+ 1.5)
(1- 0.5)
(ABS -3)
(ABS -2.5)
(/ (FLOAT 3) 2)
(TRUNCATE -2.7)
(TRUNCATE 2.7)
(TRUNCATE 5)
(SIN 0.0)
(COS 0.0)
(EXP 1.0)
(SQRT 2.0)
(1+ 'A)
(1+ 1 2)
(1-)
--- output
> (1+ 1.5)
2.5
> (1- 0.5)
-0.5
> (ABS -3)
3
> (ABS -2.5)
2.5
> (/ (FLOAT 3) 2)
1.5
> (TRUNCATE -2.7)
-2
> (TRUNCATE 2.7)
2
> (TRUNCATE 5)
5
> (SIN 0.0)
0
> (COS 0.0)
1
> (EXP 1.0)
2.71828
> (SQRT 2.0)
1.41421
> (1+ 'A)
error: bad argument type - A
> (1+ 1 2)
error: too many arguments - (2)
> (1-)
error: too few arguments - (1-)
> 
=== TRUNCATE keeps the low 32 bits of large magnitudes, 0 from 2^54 and for NaN
--- input
(TRUNCATE 4294967301.0)
(TRUNCATE -4294967301.0)
(TRUNCATE 3000000000.0)
(TRUNCATE (- (EXPT 2.0 53) 1))
(TRUNCATE (EXPT 2.0 54))
(TRUNCATE (EXP 1000.0))
(TRUNCATE (- (EXP 1000.0) (EXP 1000.0)))
--- output
> (TRUNCATE 4294967301.0)
5
> (TRUNCATE -4294967301.0)
-5
> (TRUNCATE 3000000000.0)
-1294967296
> (TRUNCATE (- (EXPT 2.0 53) 1))
-1
> (TRUNCATE (EXPT 2.0 54))
0
> (TRUNCATE (EXP 1000.0))
0
> (TRUNCATE (- (EXP 1000.0) (EXP 1000.0)))
0
> 
=== numeric predicates
--- input
(ODDP -3)
(EVENP -4)
(EVENP 3)
(ZEROP 0)
(ZEROP 0.0)
(MINUSP -0.5)
(PLUSP 0)
(PLUSP 0.001)
(EVENP 2.0)
(MINUSP NIL)
(ZEROP 1 2)
--- output
> (ODDP -3)
T
> (EVENP -4)
T
> (EVENP 3)
NIL
> (ZEROP 0)
T
> (ZEROP 0.0)
T
> (MINUSP -0.5)
T
> (PLUSP 0)
NIL
> (PLUSP 0.001)
T
> (EVENP 2.0)
error: bad floating point operation - (EVENP 2)
> (MINUSP NIL)
error: bad argument type - NIL
> (ZEROP 1 2)
error: too many arguments - (2)
> 
=== comparisons of numbers take exactly two arguments
--- input
(< 1 2)
(< -2000000000 2000000000)
(> 2147483647 -2147483648)
(= 1 1.0)
(> 2.5 2)
(<= 2 2)
(>= 1 2)
(/= 1 1)
(/= 1 2.5)
(< 1 2 3)
(< 1)
--- output
> (< 1 2)
T
> (< -2000000000 2000000000)
T
> (> 2147483647 -2147483648)
T
> (= 1 1.0)
T
> (> 2.5 2)
T
> (<= 2 2)
T
> (>= 1 2)
NIL
> (/= 1 1)
NIL
> (/= 1 2.5)
T
> (< 1 2 3)
error: too many arguments - (3)
> (< 1)
error: too few arguments - (< 1)
> 
=== comparisons of strings, byte by byte as unsigned bytes
--- input
(< "abc" "abd")
(< "ab" "abc")
(= "a" "a")
(> "b" "abc")
(< "z" (STRING 233))
(< 1 "a")
(= 'A 'A)
(= NIL 0)
--- output
> (< "abc" "abd")
T
> (< "ab" "abc")
T
> (= "a" "a")
T
> (> "b" "abc")
T
> (< "z" (STRING 233))
T
> (< 1 "a")
error: expecting strings, integers or floats - (< 1 "a")
> (= 'A 'A)
error: expecting strings, integers or floats - (= (QUOTE A) (QUOTE A))
> (= NIL 0)
error: expecting strings, integers or floats - (= NIL 0)
> 
=== RANDOM draws the same sequence in every run
--- input
(RANDOM 100)
(RANDOM 100)
(RANDOM 100)
--- output
> (RANDOM 100)
47
> (RANDOM 100)
79
> (RANDOM 100)
88
> 
=== RANDOM takes the low 16 bits signed and answers a value below the magnitude
--- input
(RANDOM 10)
(RANDOM -100)
(RANDOM 65636)
(RANDOM 0)
(RANDOM 1.0)
--- output
> (RANDOM 10)
4
> (RANDOM -100)
79
> (RANDOM 65636)
88
> (RANDOM 0)
0
> (RANDOM 1.0)
error: bad floating point operation - (RANDOM 1)
> 
=== floats print with six significant digits
--- input
(* 1000.0 1000)
(* 100000.0 1)
(/ 1.0 3)
(/ 1 100000.0)
--- output
> (* 1000.0 1000)
1e+06
> (* 100000.0 1)
100000
> (/ 1.0 3)
0.333333
> (/ 1 100000.0)
1e-05
> 
