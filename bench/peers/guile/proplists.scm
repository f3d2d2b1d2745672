;; Property lists: a family tree of 255 symbols made with GENSYM carrying
;; level, colour, size, parent and visit count as Guile symbol properties;
;; 500 rounds of marking each member, counting visits from it up to the
;; root and unmarking it. Prints (127500 896500 7).

(define family '())

(define (make-family parent level levels)
  (let ((member (gensym)))
    (set-symbol-property! member 'level level)
    (set-symbol-property! member 'colour 'blue)
    (set-symbol-property! member 'size (* level 10))
    (set-symbol-property! member 'parent parent)
    (set-symbol-property! member 'visits 0)
    (set! family (cons member family))
    (if (< (+ level 1) levels)
        (begin (make-family member (+ level 1) levels)
               (make-family member (+ level 1) levels)))
    member))

(define (visit-up member)
  (do ((p member (symbol-property p 'parent)))
      ((not p))
    (set-symbol-property! p 'visits (+ 1 (symbol-property p 'visits)))))

(define (round-of-visits)
  (for-each (lambda (member)
              (set-symbol-property! member 'mark #t)
              (visit-up member)
              (symbol-property-remove! member 'mark))
            family))

(define (total-visits)
  (let ((sum 0))
    (for-each (lambda (member)
                (set! sum (+ sum (symbol-property member 'visits))))
              family)
    sum))

(define root (make-family #f 0 8))
(do ((i 0 (+ i 1))) ((= i 500)) (round-of-visits))
(write (list (symbol-property root 'visits) (total-visits)
             (symbol-property (car family) 'level)))
(newline)
