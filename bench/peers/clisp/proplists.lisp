;; Property lists: a family tree of 255 symbols made with GENSYM carrying
;; level, colour, size, parent and visit count as properties; 500 rounds of
;; marking each member, counting visits from it up to the root (GET and
;; SETF of GET) and unmarking it (REMPROP). Prints (127500 896500 7).

(defvar *family* nil)

(defun make-family (parent level levels)
  (let ((member (gensym)))
    (setf (get member 'level) level)
    (setf (get member 'colour) 'blue)
    (setf (get member 'size) (* level 10))
    (setf (get member 'parent) parent)
    (setf (get member 'visits) 0)
    (setq *family* (cons member *family*))
    (if (< (1+ level) levels)
        (progn (make-family member (1+ level) levels)
               (make-family member (1+ level) levels)))
    member))

(defun visit-up (member)
  (do ((p member (get p 'parent)))
      ((null p))
    (setf (get p 'visits) (1+ (get p 'visits)))))

(defun round-of-visits ()
  (dolist (member *family*)
    (setf (get member 'mark) t)
    (visit-up member)
    (remprop member 'mark)))

(defun total-visits ()
  (let ((sum 0))
    (dolist (member *family* sum)
      (setq sum (+ sum (get member 'visits))))))

(defvar *root* (make-family nil 0 8))
(dotimes (i 500) (round-of-visits))
(print (list (get *root* 'visits) (total-visits) (get (car *family*) 'level)))
