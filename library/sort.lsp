; sort.lsp: a stable merge sort of lists.
;
;   (SORT list predicate [key])
;
; A new list of the elements of list, ordered by predicate, a function of
; two values that is true when the first must come before the second (such
; as #'< or #'string<). With key, a function of one element, the elements
; are ordered by what key answers for each. Elements that neither comes
; before the other keep their order in list (the sort is stable). The list
; given is left as it was. The merges are loops, not recursion, so lists
; of any length sort.

(defun sort (items predicate &optional key)
  (do ((runs (mapcar (function list) items) (%merge-runs runs predicate key)))
      ((null (cdr runs)) (car runs))))

; The runs merged two by two, in order (an odd last run as it is).
(defun %merge-runs (runs predicate key)
  (do ((merged nil (cons (%merge (car runs) (cadr runs) predicate key) merged))
       (runs runs (cddr runs)))
      ((null (cdr runs)) (reverse (if runs (cons (car runs) merged) merged)))))

; Merges the sorted runs a and b (fresh lists, relinked) into one; an
; element of b goes first only when it comes strictly before a's.
(defun %merge (a b predicate key)
  (let* ((head (list nil)) (tail head))
    (do () ((or (null a) (null b)) (rplacd tail (if a a b)) (cdr head))
      (if (funcall predicate (%sort-key key (car b)) (%sort-key key (car a)))
          (progn (rplacd tail b) (setq tail b b (cdr b)))
          (progn (rplacd tail a) (setq tail a a (cdr a)))))))

(defun %sort-key (key element) (if key (funcall key element) element))
