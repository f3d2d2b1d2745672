; Property lists: a family tree of 255 symbols made with GENSYM, each
; carrying its level, colour, size, parent and a visit count as
; properties. Every round marks each member, walks from it up to the root
; adding one to the visit count of everyone on the way (GET and PUTPROP),
; and takes the mark off again (REMPROP). After 500 rounds the root has
; been visited 127500 times and the tree 896500 times in all; prints
; (127500 896500 7), the last number the level of the last member made.

(setq family nil)

; A member at the level below the parent, with two subtrees of its own
; while levels remain.
(defun make-family (parent level levels)
  (let ((member (gensym)))
    (putprop member level 'level)
    (putprop member 'blue 'colour)
    (putprop member (* level 10) 'size)
    (putprop member parent 'parent)
    (putprop member 0 'visits)
    (setq family (cons member family))
    (if (< (1+ level) levels)
        (progn (make-family member (1+ level) levels)
               (make-family member (1+ level) levels)))
    member))

; One visit to the member and to each of its ancestors.
(defun visit-up (member)
  (do ((p member (get p 'parent)))
      ((null p))
    (putprop p (1+ (get p 'visits)) 'visits)))

(defun round-of-visits ()
  (dolist (member family)
    (putprop member t 'mark)
    (visit-up member)
    (remprop member 'mark)))

(defun total-visits ()
  (let ((sum 0))
    (dolist (member family sum)
      (setq sum (+ sum (get member 'visits))))))

(setq root (make-family nil 0 8))
(dotimes (i 500) (round-of-visits))
(print (list (get root 'visits) (total-visits) (get (car family) 'level)))
