; apropos.lsp: finding symbols by a part of their names.
;
;   (APROPOS text)        writes, one a line, each symbol of the symbol
;                         table (*OBARRAY*) whose name holds text, ignoring
;                         case, with what its value is; returns NIL
;   (APROPOS-LIST text)   the list of those symbols
;
; text is a string or a symbol. The symbols come in the order of the
; symbol table, bucket by bucket. The lists are walked by their cells, not
; by binding a variable to each symbol: a variable bound to the symbol
; *UNBOUND* would count as unbound.

(defun apropos-list (text)
  (let ((wanted (%folded-codes text)) (found nil))
    (dotimes (bucket (length *obarray*))
      (do ((cell (aref *obarray* bucket) (cdr cell)))
          ((null cell))
        (if (%holds (%folded-codes (symbol-name (car cell))) wanted) (setq found (cons (car cell) found)))))
    (reverse found)))

(defun apropos (text)
  (do ((cell (apropos-list text) (cdr cell)))
      ((null cell))
    (prin1 (car cell))
    (if (not (eq (car cell) '*unbound*)) (princ (%value-kind (car cell))))
    (terpri)))

; What the value of symbol is, as a text to follow its name; nothing for
; one that has no value or is its own (a keyword, T).
(defun %value-kind (symbol)
  (if (not (boundp symbol))
      ""
      (let ((value (symbol-value symbol)))
        (cond ((eq value symbol) "")
              ((eq (type-of value) :subr) ", a built-in function")
              ((eq (type-of value) :fsubr) ", a special form")
              ((and (consp value) (consp (car value)) (eq (caar value) 'lambda)) ", a function")
              ((and (consp value) (consp (car value)) (eq (caar value) 'macro)) ", a macro")
              (t ", a variable")))))

; The character codes of text (a string or a symbol's name), a-z as A-Z.
(defun %folded-codes (text)
  (let ((queue (cons nil nil)))
    (princ text queue)
    (mapcar (function (lambda (c) (if (and (>= c 97) (<= c 122)) (- c 32) c))) (car queue))))

; T when the list of codes part appears in the list codes.
(defun %holds (codes part)
  (do ((codes codes (cdr codes)))
      ((or (%starts-with codes part) (null codes)) (%starts-with codes part))))

(defun %starts-with (codes part)
  (do ((codes codes (cdr codes)) (part part (cdr part)))
      ((or (null part) (null codes) (/= (car codes) (car part))) (null part))))
