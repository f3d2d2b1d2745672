(setq keep (let ((l nil)) (dotimes (i 1100) (setq l (cons (strcat "a" "b") l))) (length l)))
(setq keep nil)
(gc)
(length (list (strcat "c" "d") (make-array 3)))
