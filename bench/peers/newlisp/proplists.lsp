; Property lists: a family tree of 255 fresh symbols carrying level,
; colour, size, parent and visit count as properties; 500 rounds of marking
; each member, counting visits from it up to the root and unmarking it.
; newLISP symbols have no property lists, so each symbol's value holds its
; list of (indicator value) pairs, changed in place.
; Prints (127500 896500 7).

(setq family '())
(setq gensym-counter 0)

(define (gensym)
  (sym (string "G" (inc gensym-counter))))

(define (get-prop s indicator)
  (lookup indicator (eval s)))

(define (put-prop s value indicator)
  (if (assoc indicator (eval s))
      (setf (assoc indicator (eval s)) (list indicator value))
      (set s (cons (list indicator value) (eval s))))
  value)

(define (rem-prop s indicator)
  (pop-assoc indicator (eval s))
  nil)

(define (make-family parent level levels)
  (let ((m (gensym)))
    (set m '())
    (put-prop m level 'level)
    (put-prop m 'blue 'colour)
    (put-prop m (* level 10) 'size)
    (put-prop m parent 'parent)
    (put-prop m 0 'visits)
    (push m family)
    (if (< (+ level 1) levels)
        (begin (make-family m (+ level 1) levels)
               (make-family m (+ level 1) levels)))
    m))

(define (visit-up m)
  (let ((p m))
    (while p
      (put-prop p (+ 1 (get-prop p 'visits)) 'visits)
      (setq p (get-prop p 'parent)))))

(define (round-of-visits)
  (dolist (m family)
    (put-prop m true 'mark)
    (visit-up m)
    (rem-prop m 'mark)))

(define (total-visits)
  (let ((sum 0))
    (dolist (m family)
      (setq sum (+ sum (get-prop m 'visits))))
    sum))

(setq root (make-family nil 0 8))
(dotimes (i 500) (round-of-visits))
(println (list (get-prop root 'visits) (total-visits) (get-prop (first family) 'level)))
(exit)
