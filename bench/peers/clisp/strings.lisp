;; String building: the numbers 1 to 2000 joined into one text with
;; CONCATENATE, turned around one character at a time with SUBSEQ, and read
;; back with CHAR into a checksum, five times.
;; Prints (8893 1691239 " 0002 9991 8").

;; The characters of text from position start (from 1), len of them, cut
;; at the end of the text.
(defun substr (text start &optional (len (length text)))
  (let ((n (length text)))
    (if (> start n)
        ""
        (subseq text (1- start) (min n (+ start len -1))))))

(defun strcat (&rest texts)
  (apply #'concatenate 'string texts))

(defun digits (n)
  (if (< n 10)
      (string (code-char (+ 48 n)))
      (strcat (digits (floor n 10)) (string (code-char (+ 48 (rem n 10)))))))

(defun number-text (n)
  (do ((i 1 (1+ i))
       (text "" (strcat text (digits i) " ")))
      ((> i n) text)))

(defun turn-around (text)
  (do ((i 1 (1+ i))
       (turned "" (strcat (substr text i 1) turned)))
      ((string= (substr text i 1) "") (cons (1- i) turned))))

(defun checksum (text n)
  (do ((i 0 (1+ i))
       (sum 0 (+ sum (* (1+ (rem i 7)) (char-code (char text i))))))
      ((= i n) sum)))

(defun round-trip ()
  (let ((turned (turn-around (number-text 2000))))
    (list (car turned)
          (checksum (cdr turned) (car turned))
          (substr (cdr turned) 1 12))))

(dotimes (round 4) (round-trip))
(print (round-trip))
