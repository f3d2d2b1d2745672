;; A balanced tree of 65536 numbered leaves stays alive while 100 lists of
;; 10000 numbers are made and dropped. Prints (2147450880 1000000).

;; A tree of size leaves (a power of 2) numbered from first up.
(defun make-tree (size first)
  (if (= size 1)
      first
      (let ((half (floor size 2)))
        (cons (make-tree half first)
              (make-tree half (+ first half))))))

(defun sum-leaves (tree)
  (if (consp tree)
      (+ (sum-leaves (car tree)) (sum-leaves (cdr tree)))
      tree))

;; The numbers n-1 down to 0.
(defun count-down (n)
  (do ((i 0 (1+ i))
       (l nil (cons i l)))
      ((= i n) l)))

(defun churn (rounds n)
  (let ((total 0))
    (dotimes (i rounds total)
      (setq total (+ total (length (count-down n)))))))

(defvar *tree* (make-tree 65536 0))
(defvar *dropped* (churn 100 10000))
(print (list (sum-leaves *tree*) *dropped*))
