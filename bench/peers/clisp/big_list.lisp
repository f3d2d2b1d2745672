;; Large live data: a list of the numbers 999999 down to 0 built with CONS,
;; turned round with REVERSE and mapped with MAPCAR, all three kept alive.
;; The checksum adds the last three digits of every mapped number; prints
;; (1000000 1 1000000 499500000).

;; The numbers n-1 down to 0.
(defun count-down (n)
  (do ((i 0 (1+ i))
       (l nil (cons i l)))
      ((= i n) l)))

(defun checksum (l)
  (do ((p l (cdr p))
       (s 0 (+ s (rem (car p) 1000))))
      ((null p) s)))

(defvar *down* (count-down 1000000))
(defvar *up* (reverse *down*))
(defvar *mapped* (mapcar #'1+ *up*))
(print (list (length *mapped*) (car *mapped*) (car (last *mapped*)) (checksum *mapped*)))
