; Printing a character queue into itself: the list grows as it is printed
; and output to a queue never polls the break keys, so nothing stops it.
(setq q (cons nil nil))
(prin1 q q)
'after
