(setq tok (quote a-symbol-name-that-runs-for-more-than-one-hundred-characters-so-that-the-reader-keeps-only-its-first-hundred-of-them))
(setq str "a string literal that runs for longer than one chunk of the text gatherer, which holds one hundred characters, so that it is joined")
(setq line (read-line)) the rest of this line, longer than one hundred characters, so that read-line gathers it from more than one chunk
(list (flatc tok) (flatc str) (flatc line))
