;; Console output: ten thousand lines of 99 characters and a newline.
;; Prints the count of characters written, 1000000.
(define line "The quick brown fox jumps over the lazy dog; the five boxing wizards jump quickly. 0123456789 abcde")

(let loop ((i 0))
  (if (< i 10000)
      (begin (display line)
             (newline)
             (loop (+ i 1)))))

(write (* 10000 (+ 1 (string-length line))))
(newline)
