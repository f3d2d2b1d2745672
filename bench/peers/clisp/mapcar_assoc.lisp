;; Association-list work: a table of the numbers 0 to 999 and their doubles
;; made with MAPCAR and CONS, looked up key by key with MAPCAR and ASSOC
;; (the default EQL test) and summed with MAPC, 100 times over.
;; Prints 99900000.

;; The numbers 0 to n-1.
(defun count-up (n)
  (do ((i (1- n) (1- i))
       (l nil (cons i l)))
      ((< i 0) l)))

(defvar *keys* (count-up 1000))
(defvar *table* (mapcar #'cons *keys* (mapcar (lambda (k) (* 2 k)) *keys*)))

(defun look-up-all ()
  (mapcar (lambda (k) (cdr (assoc k *table*))) *keys*))

(defun sum-list (numbers)
  (let ((s 0))
    (mapc (lambda (x) (setq s (+ s x))) numbers)
    s))

(defvar *total* 0)
(dotimes (round 100) (setq *total* (+ *total* (sum-list (look-up-all)))))
(print *total*)
