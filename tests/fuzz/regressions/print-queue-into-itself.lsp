!; A print into its own character queue, stopped by a Ctrl-C: queue output polls the break keys, so this ends.
(setq q (cons nil nil))
(prin1 q q)
(length (car q))
