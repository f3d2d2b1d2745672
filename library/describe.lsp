; describe.lsp: what a value is.
;
;   (DESCRIBE value)   writes on *STANDARD-OUTPUT* what value is: its type
;                      and what it holds (a symbol's value and properties,
;                      a list's length, a function's parameters, an
;                      object's variables); returns NIL

(defun describe (value)
  (prin1 value)
  (princ " is ")
  (princ (%description value))
  (terpri)
  (if (and value (symbolp value)) (%describe-symbol value))
  (if (eq (type-of value) :object) (value :show))
  nil)

; What value is, as a text to follow "is ".
(defun %description (value)
  (let ((type (type-of value)))
    (cond ((null value) "NIL, the empty list and false")
          ((eq type :fixnum) "an integer")
          ((eq type :flonum) "a float")
          ((eq type :string) (%counted "a string of " (length value) " character"))
          ((eq type :symbol) (if (= (car (%codes-of value)) 58) "a keyword" "a symbol"))
          ((eq type :array) (%counted "an array of " (length value) " element"))
          ((eq type :subr) "a built-in function")
          ((eq type :fsubr) "a special form")
          ((eq type :object) "an object")
          ((eq type :file) "a file")
          ((%defined value 'lambda) (strcat "a function of the parameters " (%printed (cadar value))))
          ((%defined value 'macro) (strcat "a macro of the parameters " (%printed (cadar value))))
          (t (%counted "a list of " (length value) " element")))))

; T when value is a closure (made by LAMBDA or DEFUN, or DEFMACRO when
; kind is MACRO).
(defun %defined (value kind) (and (consp (car value)) (eq (caar value) kind)))

(defun %describe-symbol (symbol)
  (if (boundp symbol)
      (if (not (eq (symbol-value symbol) symbol)) (%describe-line "its value is " (symbol-value symbol)))
      (princ "  it has no value
"))
  (do ((plist (symbol-plist symbol) (cddr plist)))
      ((null plist))
    (%describe-line (strcat "its property " (%printed (car plist)) " is ") (cadr plist))))

; Writes "  ", text and the value (PRIN1), then a newline.
(defun %describe-line (text value)
  (princ "  ")
  (princ text)
  (prin1 value)
  (terpri))

; "a list of 1 element", "a list of 2 elements".
(defun %counted (text n noun) (strcat text (%printed n) noun (if (= n 1) "" "s")))

(defun %printed (value)
  (let ((queue (cons nil nil)))
    (prin1 value queue)
    (apply (function strcat) (mapcar (function string) (car queue)))))

(defun %codes-of (symbol)
  (let ((queue (cons nil nil)))
    (princ symbol queue)
    (car queue)))
