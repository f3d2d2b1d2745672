; *STANDARD-OUTPUT* a queue with no node left: the top level gives output back to the console and reads on, so this ends.
(setq q (cons nil nil))
(alloc 0)
(setq *standard-output* q)
'after
