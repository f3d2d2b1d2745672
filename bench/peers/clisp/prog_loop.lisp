;; A PROG loop of a million passes, each ended by a GO back to its tag.
;; Prints 1000000.
(prog ((i 0))
 loop
  (setq i (1+ i))
  (if (< i 1000000) (go loop))
  (print i))
