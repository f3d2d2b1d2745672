; String building: the numbers 1 to 2000 joined into one text with STRING,
; turned around one character at a time with SLICE, and read back with CHAR
; into a checksum, five times. Prints (8893 1691239 " 0002 9991 8").

; The characters of text from position start (from 1), len of them.
(define (substr text start len)
  (slice text (- start 1) len))

(define (digits n)
  (if (< n 10)
      (char (+ 48 n))
      (string (digits (/ n 10)) (char (+ 48 (% n 10))))))

(define (number-text n)
  (let ((text ""))
    (for (i 1 n)
      (setq text (string text (digits i) " ")))
    text))

(define (turn-around text)
  (let ((i 1) (turned ""))
    (until (= (substr text i 1) "")
      (setq turned (string (substr text i 1) turned))
      (setq i (+ i 1)))
    (cons (- i 1) turned)))

(define (checksum text n)
  (let ((sum 0))
    (for (i 0 (- n 1))
      (setq sum (+ sum (* (+ 1 (% i 7)) (char text i)))))
    sum))

(define (round-trip)
  (let ((turned (turn-around (number-text 2000))))
    (list (first turned)
          (checksum (last turned) (first turned))
          (substr (last turned) 1 12))))

(dotimes (r 4) (round-trip))
(println (round-trip))
(exit)
