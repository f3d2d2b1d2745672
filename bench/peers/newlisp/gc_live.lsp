; A balanced tree of 65536 numbered leaves stays alive while 100 lists of
; 10000 numbers are made and dropped. newLISP has no dotted pairs: a
; branch is a two-element list. Prints (2147450880 1000000).

; A tree of size leaves (a power of 2) numbered from first up.
(define (make-tree size first-leaf)
  (if (= size 1)
      first-leaf
      (let ((half (/ size 2)))
        (list (make-tree half first-leaf)
              (make-tree half (+ first-leaf half))))))

(define (sum-leaves tree)
  (if (list? tree)
      (+ (sum-leaves (first tree)) (sum-leaves (last tree)))
      tree))

; The numbers n-1 down to 0.
(define (count-down n)
  (let ((l '()))
    (for (i 0 (- n 1))
      (push i l))
    l))

(define (churn rounds n)
  (let ((total 0))
    (dotimes (i rounds)
      (setq total (+ total (length (count-down n)))))
    total))

(setq tree (make-tree 65536 0))
(setq dropped (churn 100 10000))
(println (list (sum-leaves tree) dropped))
(exit)
