;; String building: the numbers 1 to 2000 joined into one text with
;; STRING-APPEND, turned around one character at a time with SUBSTRING, and
;; read back into a checksum, five times. This TinyScheme refuses every
;; index given to STRING-REF and VECTOR-REF ("index must be exact"), so the
;; checksum reads the characters through a string port instead.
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
      (make-string 1 (integer->char (+ 48 n)))
      (string-append (digits (quotient n 10))
                     (make-string 1 (integer->char (+ 48 (remainder n 10)))))))

(define (number-text n)
  (let loop ((i 1) (text ""))
    (if (> i n)
        text
        (loop (+ i 1) (string-append text (digits i) " ")))))

(define (turn-around text)
  (let loop ((i 1) (turned ""))
    (if (string=? (substr text i 1) "")
        (cons (- i 1) turned)
        (loop (+ i 1) (string-append (substr text i 1) turned)))))

(define (checksum text n)
  (let ((port (open-input-string text)))
    (let loop ((i 0) (sum 0))
      (if (= i n)
          sum
          (loop (+ i 1)
                (+ sum (* (+ 1 (remainder i 7))
                          (char->integer (read-char port)))))))))

(define (round-trip)
  (let ((turned (turn-around (number-text 2000))))
    (list (car turned)
          (checksum (cdr turned) (car turned))
          (substr (cdr turned) 1 12))))

(let loop ((round 0))
  (if (< round 4) (begin (round-trip) (loop (+ round 1)))))
(write (round-trip))
(newline)
