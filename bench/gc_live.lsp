; The collector's worst case: a balanced tree of 65535 conses holding the
; numbers 0 to 65535 stays alive the whole run while 100 lists of 10000
; numbers are made and dropped, so every collection marks the whole tree
; again and frees little besides the dropped lists. Prints the sum of the
; leaves (0 to 65535) and the total length of the dropped lists:
; (2147450880 1000000).

; A tree of size leaves (a power of 2) numbered from first up.
(defun make-tree (size first)
  (if (= size 1)
      first
      (let ((half (/ size 2)))
        (cons (make-tree half first)
              (make-tree half (+ first half))))))

(defun sum-leaves (tree)
  (if (consp tree)
      (+ (sum-leaves (car tree)) (sum-leaves (cdr tree)))
      tree))

; The numbers n-1 down to 0.
(defun count-down (n)
  (do ((i 0 (1+ i))
       (l nil (cons i l)))
      ((= i n) l)))

(defun churn (rounds n)
  (let ((total 0))
    (dotimes (i rounds total)
      (setq total (+ total (length (count-down n)))))))

(setq tree (make-tree 65536 0))
(setq dropped (churn 100 10000))
(print (list (sum-leaves tree) dropped))
