;; String building: the numbers 1 to 2000 joined into one text with
;; STRING-APPEND, turned around one character at a time with SUBSTRING, and
;; read back with STRING-REF into a checksum, five times.
;; Prints (8893 1691239 " 0002 9991 8").

;; The characters of text from position start (from 1), len of them, cut
;; at the end of the text.
(define (substr text start len)
  (let ((n (string-length text)))
    (if (> start n)
        ""
        (substring text (- start 1) (min n (+ start len -1))))))

(define (digits n)
  (if (< n 10)
      (string (integer->char (+ 48 n)))
      (string-append (digits (quotient n 10))
                     (string (integer->char (+ 48 (remainder n 10)))))))

(define (number-text n)
  (do ((i 1 (+ i 1))
       (text "" (string-append text (digits i) " ")))
      ((> i n) text)))

(define (turn-around text)
  (do ((i 1 (+ i 1))
       (turned "" (string-append (substr text i 1) turned)))
      ((string=? (substr text i 1) "") (cons (- i 1) turned))))

(define (checksum text n)
  (do ((i 0 (+ i 1))
       (sum 0 (+ sum (* (+ 1 (remainder i 7))
                        (char->integer (string-ref text i))))))
      ((= i n) sum)))

(define (round-trip)
  (let ((turned (turn-around (number-text 2000))))
    (list (car turned)
          (checksum (cdr turned) (car turned))
          (substr (cdr turned) 1 12))))

(do ((round 0 (+ round 1))) ((= round 4)) (round-trip))
(write (round-trip))
(newline)
