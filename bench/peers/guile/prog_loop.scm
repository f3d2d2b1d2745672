;; A counting loop of a million passes. Scheme has no PROG and GO; a named
;; LET called in tail position is its jump back to the tag.
;; Prints 1000000.
(let ((i 0))
  (let loop ()
    (set! i (+ i 1))
    (if (< i 1000000) (loop)))
  (write i)
  (newline))
