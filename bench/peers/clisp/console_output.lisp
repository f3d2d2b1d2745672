;; Console output: ten thousand lines of 99 characters and a newline.
;; Prints the count of characters written, 1000000.
(defvar *line* "The quick brown fox jumps over the lazy dog; the five boxing wizards jump quickly. 0123456789 abcde")

(dotimes (i 10000)
  (princ *line*)
  (terpri))

(print (* 10000 (1+ (length *line*))))
