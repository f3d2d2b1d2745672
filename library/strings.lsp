; strings.lsp: comparing strings, changing their case, and turning values
; into text and text into values.
;
;   (STRING= a b)            T when a and b hold the same characters
;   (STRING-EQUAL a b)       the same, ignoring the case of letters
;   (STRING< a b)            T when a comes before b, character by character
;   (STRING> a b)            T when a comes after b
;   (STRING-UPCASE s)        a new string with a-z made A-Z
;   (STRING-DOWNCASE s)      a new string with A-Z made a-z
;   (PRINC-TO-STRING value)  the text PRINC prints for value
;   (PRIN1-TO-STRING value)  the text PRIN1 prints for value
;   (READ-FROM-STRING s)     the first expression in s (NIL when none)
;   (PARSE-INTEGER s)        the integer written in s, else an error
;   (PARSE-NUMBER s)         the integer or float written in s, else an error
;
; a and b may also be symbols, standing for their names. Characters are
; ordered by their codes, 0 to 255.

; The character codes of text (a string or a symbol's name), 1 to 255.
(defun %codes (text)
  (let ((queue (cons nil nil)))
    (princ text queue)
    (mapcar (function (lambda (c) (logand c 255))) (car queue))))

(defun %string-of-codes (codes) (apply (function strcat) (mapcar (function string) codes)))

; Compares a and b code by code: -1, 0 or 1 as a comes before, is equal to
; or comes after b.
(defun %compare (a b)
  (do ((a (%codes a) (cdr a)) (b (%codes b) (cdr b)))
      ((or (null a) (null b) (/= (car a) (car b)))
       (cond ((and (null a) (null b)) 0) ((null a) -1) ((null b) 1) ((< (car a) (car b)) -1) (t 1)))))

(defun string= (a b) (= (%compare a b) 0))

(defun string< (a b) (< (%compare a b) 0))

(defun string> (a b) (> (%compare a b) 0))

(defun string-equal (a b) (string= (string-upcase a) (string-upcase b)))

; The code c, moved by shift when it lies from low to high.
(defun %shift-code (c low high shift) (if (and (>= c low) (<= c high)) (+ c shift) c))

(defun string-upcase (s)
  (%string-of-codes (mapcar (function (lambda (c) (%shift-code c 97 122 -32))) (%codes s))))

(defun string-downcase (s)
  (%string-of-codes (mapcar (function (lambda (c) (%shift-code c 65 90 32))) (%codes s))))

(defun princ-to-string (value)
  (let ((queue (cons nil nil)))
    (princ value queue)
    (%string-of-codes (car queue))))

(defun prin1-to-string (value)
  (let ((queue (cons nil nil)))
    (prin1 value queue)
    (%string-of-codes (car queue))))

(defun read-from-string (s)
  (let ((queue (cons nil nil)))
    (princ s queue)
    (read queue)))

(defun parse-integer (s)
  (let ((value (read-from-string s)))
    (if (eq (type-of value) :fixnum) value (error "not an integer" s))))

(defun parse-number (s)
  (let ((value (read-from-string s)))
    (if (numberp value) value (error "not a number" s))))
