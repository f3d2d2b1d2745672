; seq.lsp: functions over lists, with a function to test or combine.
;
;   (MAPCAN function list...)       the lists function answers, joined (NCONC)
;   (REMOVE-IF test list)           a new list of the elements test refuses
;   (REMOVE-IF-NOT test list)       a new list of the elements test accepts
;   (SOME test list)                the first true answer of test, or NIL
;   (EVERY test list)               T when test accepts every element
;   (FIND-IF test list)             the first element test accepts, or NIL
;   (POSITION item list [:TEST f])  the index (from 0) of the first element
;                                   equal to item by f (default EQL), or NIL
;   (REDUCE function list [:INITIAL-VALUE v])
;                                   the elements combined from the left
;
; "test" is a function of one element; a list is never changed.

(defun mapcan (fn &rest lists)
  (apply (function nconc) (apply (function mapcar) (cons fn lists))))

; The elements of list for which (test element) is, or is not, true.
(defun %keep (test items wanted)
  (do ((items items (cdr items)) (kept nil))
      ((null items) (reverse kept))
    (if (eq (not (funcall test (car items))) (not wanted)) (setq kept (cons (car items) kept)))))

(defun remove-if (test items) (%keep test items nil))

(defun remove-if-not (test items) (%keep test items t))

(defun some (test items)
  (do ((items items (cdr items)) (answer nil))
      ((or answer (null items)) answer)
    (setq answer (funcall test (car items)))))

(defun every (test items)
  (do ((items items (cdr items)))
      ((null items) t)
    (if (not (funcall test (car items))) (return nil))))

(defun find-if (test items)
  (do ((items items (cdr items)))
      ((null items) nil)
    (if (funcall test (car items)) (return (car items)))))

; The keyword arguments keys from their keyword name on (as MEMBER
; answers), or NIL when name is not among them; any other keyword is an
; error.
(defun %keyword-arg (keys name)
  (do ((rest keys (cddr rest)))
      ((null rest) (member name keys))
    (if (not (eq (car rest) name)) (error "unknown keyword" (car rest)))))

(defun position (item items &rest keys)
  (let* ((given (%keyword-arg keys :test)) (test (if given (cadr given) (function eql))))
    (do ((items items (cdr items)) (index 0 (1+ index)))
        ((null items) nil)
      (if (funcall test item (car items)) (return index)))))

(defun reduce (fn items &rest keys)
  (let ((given (%keyword-arg keys :initial-value)))
    (cond (given (%reduce-from fn (cadr given) items))
          ((null items) (funcall fn))
          (t (%reduce-from fn (car items) (cdr items))))))

(defun %reduce-from (fn value items)
  (dolist (element items value) (setq value (funcall fn value element))))
