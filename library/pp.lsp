; pp.lsp: a pretty-printer for code and data.
;
;   (PP value [stream])   writes value as PRIN1 would, but a list that does
;                         not fit in the line is broken over several,
;                         indented to show its structure; then a newline.
;                         stream defaults to *STANDARD-OUTPUT*. Returns NIL.
;   *PP-WIDTH*            the width of the line, 79 unless set before
;
; A list that fits in what is left of the line is written on it. Else a
; form such as (DEFUN name params body...) keeps its first elements on its
; first line and puts each form of the body on a line of its own, two
; columns in; a list of atoms fills its lines, one atom after the other;
; another call puts its first argument after the function and the other
; arguments under it; a list of data puts its elements one under the
; other. The printer writes no (QUOTE x) as 'x, and neither does
; PP. It is not for circular lists.

(if (not (boundp '*pp-width*)) (setq *pp-width* 79))

; For each form with a body, how many elements after its first stay on the
; first line.
(setq %pp-body-forms
      '((defun . 2) (defmacro . 2) (lambda . 1) (let . 1) (let* . 1) (prog . 1) (prog* . 1)
        (do . 2) (do* . 2) (dolist . 1) (dotimes . 1) (when . 1) (unless . 1) (while . 1)
        (catch . 1) (progn . 0)))

(defun pp (value &optional stream)
  (if (null stream) (setq stream *standard-output*))
  (%pp value 0 stream)
  (terpri stream)
  nil)

; Writes value starting at column.
(defun %pp (value column stream)
  (if (or (atom value) (<= (+ column (flatsize value)) *pp-width*))
      (prin1 value stream)
      (%pp-list value column stream)))

(defun %pp-list (value column stream)
  (let ((body (and (symbolp (car value)) (assoc (car value) %pp-body-forms))))
    (princ "(" stream)
    (cond (body (%pp-elements (%pp-first-line value (cdr body) stream) (+ column 2) stream))
          ((%pp-atoms-p value) (%pp-fill value (+ column 1) stream))
          ((and (symbolp (car value)) (consp (cdr value)))
           (prin1 (car value) stream)
           (princ " " stream)
           (%pp-elements (cdr value) (+ column 2 (flatsize (car value))) stream t))
          (t (%pp-elements value (+ column 1) stream t)))
    (princ ")" stream)))

; Writes the first element of value and the n after it on one line;
; answers the rest.
(defun %pp-first-line (value n stream)
  (prin1 (car value) stream)
  (do ((rest (cdr value) (cdr rest)) (n n (1- n)))
      ((or (<= n 0) (atom rest)) rest)
    (princ " " stream)
    (prin1 (car rest) stream)))

; Writes the elements of items each at column, on a new line (but the
; first when here is true), and a dotted tail after them.
(defun %pp-elements (items column stream &optional here)
  (do ((rest items (cdr rest)))
      ((atom rest) (if rest (progn (princ " . " stream) (prin1 rest stream))))
    (if here (setq here nil) (%pp-new-line column stream))
    (%pp (car rest) column stream)))

; T when value is a proper list of atoms.
(defun %pp-atoms-p (value)
  (do ((rest value (cdr rest)))
      ((or (atom rest) (consp (car rest))) (null rest))))

; Writes the atoms one after the other from column, a space between them,
; going on at column on a new line where the next would pass the width.
(defun %pp-fill (atoms column stream)
  (prin1 (car atoms) stream)
  (do ((rest (cdr atoms) (cdr rest)) (at (+ column (flatsize (car atoms)))))
      ((null rest))
    (if (> (+ at 1 (flatsize (car rest))) *pp-width*)
        (progn (%pp-new-line column stream) (setq at column))
        (progn (princ " " stream) (setq at (1+ at))))
    (prin1 (car rest) stream)
    (setq at (+ at (flatsize (car rest))))))

(defun %pp-new-line (column stream)
  (terpri stream)
  (dotimes (i column) (princ " " stream)))
