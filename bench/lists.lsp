; List building and reversal: 300 passes, each building the list of the
; numbers 9999 down to 0 with CONS, turning it round with REVERSE, joining
; the two with APPEND and walking the result with LENGTH, LAST and NTH.
; Each pass scores 20000 + 0 + 5000; prints 7500000.

; The numbers n-1 down to 0.
(defun count-down (n)
  (do ((i 0 (1+ i))
       (l nil (cons i l)))
      ((= i n) l)))

(defun pass (n)
  (let* ((down (count-down n))
         (up (reverse down))
         (both (append up down)))
    (+ (length both) (car (last both)) (nth (/ n 2) up))))

(defun run (passes n)
  (do ((i 0 (1+ i))
       (total 0 (+ total (pass n))))
      ((= i passes) total)))

(print (run 300 10000))
