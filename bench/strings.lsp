; String building: a text of the numbers 1 to 2000 joined with STRCAT,
; turned around one character at a time with SUBSTR, and read back with
; CHAR into a checksum. Each round starts afresh, so the string space is
; recycled by the collector. Prints the length, the checksum and the first
; twelve characters of the turned text: (8893 1691239 " 0002 9991 8").

; The decimal text of a number of 0 or more.
(defun digits (n)
  (if (< n 10)
      (string (+ 48 n))
      (strcat (digits (/ n 10)) (string (+ 48 (rem n 10))))))

; The numbers 1 to n, each followed by a space.
(defun number-text (n)
  (do ((i 1 (1+ i))
       (text "" (strcat text (digits i) " ")))
      ((> i n) text)))

; The text backwards, and its length.
(defun turn-around (text)
  (do ((i 1 (1+ i))
       (turned "" (strcat (substr text i 1) turned)))
      ((= (substr text i 1) "") (cons (1- i) turned))))

; A position-weighted sum of the character codes.
(defun checksum (text n)
  (do ((i 0 (1+ i))
       (sum 0 (+ sum (* (1+ (rem i 7)) (char text i)))))
      ((= i n) sum)))

(defun round-trip ()
  (let ((turned (turn-around (number-text 2000))))
    (list (car turned)
          (checksum (cdr turned) (car turned))
          (substr (cdr turned) 1 12))))

(dotimes (round 4) (round-trip))
(print (round-trip))
