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
  (let loop ((i 0) (l '()))
    (if (= i n) l (loop (+ i 1) (cons i l)))))

(define (churn rounds n)
  (let ((total 0))
    (let loop ((i 0))
      (if (= i rounds)
          total
          (begin (set! total (+ total (length (count-down n))))
                 (loop (+ i 1)))))))

(define tree (make-tree 65536 0))
(define dropped (churn 100 10000))
(write (list (sum-leaves tree) dropped))
(newline)
