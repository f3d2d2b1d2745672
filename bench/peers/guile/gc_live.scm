;; A balanced tree of 65536 numbered leaves stays alive while 100 lists of
;; 10000 numbers are made and dropped. Prints (2147450880 1000000).

;; A tree of size leaves (a power of 2) numbered from first up.
(define (make-tree size first)
  (if (= size 1)
      first
      (let ((half (quotient size 2)))
        (cons (make-tree half first)
              (make-tree half (+ first half))))))

(define (sum-leaves tree)
  (if (pair? tree)
      (+ (sum-leaves (car tree)) (sum-leaves (cdr tree)))
      tree))

;; The numbers n-1 down to 0.
(define (count-down n)
  (do ((i 0 (+ i 1))
       (l '() (cons i l)))
      ((= i n) l)))

(define (churn rounds n)
  (let ((total 0))
    (do ((i 0 (+ i 1))) ((= i rounds) total)
      (set! total (+ total (length (count-down n)))))))

(define tree (make-tree 65536 0))
(define dropped (churn 100 10000))
(write (list (sum-leaves tree) dropped))
(newline)
