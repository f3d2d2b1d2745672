; A counting loop of a million passes. newLISP has no PROG and GO; DO-WHILE
; runs the body and jumps back while the test holds, as the GO does.
; Prints 1000000.
(let ((i 0))
  (do-while (< i 1000000)
    (setq i (+ i 1)))
  (println i))
(exit)
