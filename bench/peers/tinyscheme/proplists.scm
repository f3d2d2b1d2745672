;; Property lists: a family tree of 255 members carrying level, colour,
;; size, parent and visit count as properties; 500 rounds of marking each
;; member, counting visits from it up to the root and unmarking it.
;; TinyScheme symbols have no property lists, so a member is a pair of a
;; fresh symbol and its list of (indicator . value) pairs, changed in place.
;; Prints (127500 896500 7).

(define (new-member) (cons (gensym) '()))

(define (get-prop member indicator)
  (let ((pair (assq indicator (cdr member))))
    (if pair (cdr pair) #f)))

(define (put-prop member value indicator)
  (let ((pair (assq indicator (cdr member))))
    (if pair
        (set-cdr! pair value)
        (set-cdr! member (cons (cons indicator value) (cdr member))))
    value))

(define (rem-prop member indicator)
  (let loop ((previous member))
    (let ((rest (cdr previous)))
      (cond ((null? rest) #f)
            ((eq? (car (car rest)) indicator) (set-cdr! previous (cdr rest)))
            (else (loop rest))))))

(define family '())

(define (make-family parent level levels)
  (let ((member (new-member)))
    (put-prop member level 'level)
    (put-prop member 'blue 'colour)
    (put-prop member (* level 10) 'size)
    (put-prop member parent 'parent)
    (put-prop member 0 'visits)
    (set! family (cons member family))
    (if (< (+ level 1) levels)
        (begin (make-family member (+ level 1) levels)
               (make-family member (+ level 1) levels)))
    member))

(define (visit-up member)
  (let loop ((p member))
    (if p
        (begin (put-prop p (+ 1 (get-prop p 'visits)) 'visits)
               (loop (get-prop p 'parent))))))

(define (round-of-visits)
  (for-each (lambda (member)
              (put-prop member #t 'mark)
              (visit-up member)
              (rem-prop member 'mark))
            family))

(define (total-visits)
  (let ((sum 0))
    (for-each (lambda (member)
                (set! sum (+ sum (get-prop member 'visits))))
              family)
    sum))

(define root (make-family #f 0 8))
(let loop ((i 0))
  (if (< i 500) (begin (round-of-visits) (loop (+ i 1)))))
(write (list (get-prop root 'visits) (total-visits)
             (get-prop (car family) 'level)))
(newline)
