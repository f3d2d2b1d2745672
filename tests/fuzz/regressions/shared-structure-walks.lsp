!; EQUAL and SUBST on a structure that shares its parts take exponential time: a Ctrl-C stops the first, the break-key budget the second, so this ends only while both poll the break keys.
(defun deep (n) (let ((x nil)) (dotimes (i n) (setq x (list x x))) x))
(equal (deep 60) (deep 60))
(subst (quote a) nil (deep 60))
