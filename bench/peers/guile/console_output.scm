;; Console output: ten thousand lines of 99 characters and a newline.
;; Prints the count of characters written, 1000000.
(define line "The quick brown fox jumps over the lazy dog; the five boxing wizards jump quickly. 0123456789 abcde")

(do ((i 0 (+ i 1))) ((= i 10000))
  (display line)
  (newline))

(write (* 10000 (+ 1 (string-length line))))
(newline)
