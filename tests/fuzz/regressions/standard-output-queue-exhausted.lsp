; *STANDARD-OUTPUT* a character queue with no node left: the prompt cannot
; be written, and the top level retries it for ever without reading input.
(setq q (cons nil nil))
(alloc 0)
(setq *standard-output* q)
'after
