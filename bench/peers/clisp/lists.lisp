;; List building and reversal: 300 passes over lists of 10000 numbers built
;; with CONS, turned round with REVERSE, joined with APPEND and walked with
;; LENGTH, LAST and NTH. Prints 7500000.

;; The numbers n-1 down to 0.
(defun count-down (n)
  (do ((i 0 (1+ i))
       (l nil (cons i l)))
      ((= i n) l)))

(defun one-pass (n)
  (let* ((down (count-down n))
         (up (reverse down))
         (both (append up down)))
    (+ (length both) (car (last both)) (nth (floor n 2) up))))

(defun run-passes (passes n)
  (do ((i 0 (1+ i))
       (total 0 (+ total (one-pass n))))
      ((= i passes) total)))

(print (run-passes 300 10000))
