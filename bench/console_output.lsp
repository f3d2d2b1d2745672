; Console output: ten thousand lines of 99 characters and a newline, a
; million characters written one at a time through the console, each one
; preceded by the break-key check. Run with a terminal as standard input it
; shows what the rate-limited keyboard poll costs; with a pipe, the plain
; output path. Prints 1000000, the count of characters written.
(setq line "The quick brown fox jumps over the lazy dog; the five boxing wizards jump quickly. 0123456789 abcde")

(dotimes (i 10000)
  (princ line)
  (terpri))

(print (* 10000 (1+ (length line))))
