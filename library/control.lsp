; control.lsp: conditionals, a loop and the updating of places.
;
;   (WHEN test form...)      the forms when test is true, else NIL
;   (UNLESS test form...)    the forms when test is NIL, else NIL
;   (WHILE test form...)     the forms again and again while test is true; NIL
;   (PUSH item place)        puts item on the front of the list in place
;   (POP place)              takes the first element off the list in place
;   (INCF place [delta])     adds delta (default 1) to the number in place
;   (DECF place [delta])     subtracts delta (default 1) from it
;
; A place is anything SETF stores into: a variable, (CAR x), (CDR x),
; (NTH n l), (GET s p), (AREF a i), (SYMBOL-VALUE s), (SYMBOL-PLIST s).
; The forms inside a place are evaluated once, in order, after PUSH's item.

(defmacro when (test &rest body) `(if ,test (progn ,@body)))

(defmacro unless (test &rest body) `(if ,test nil (progn ,@body)))

(defmacro while (test &rest body)
  `(prog () %loop (if (not ,test) (return nil)) ,@body (go %loop)))

; The form that runs (build p) with p a place equal to place, where the
; forms inside a compound place are evaluated once, beforehand, into
; variables of their own.
(defun %with-place (place build)
  (if (atom place)
      (funcall build place)
      (let ((temps (mapcar (function (lambda (form) (gensym))) (cdr place))))
        (list 'let (mapcar (function list) temps (cdr place))
              (funcall build (cons (car place) temps))))))

(defmacro push (item place)
  (let ((value (gensym)))
    (list 'let (list (list value item))
          (%with-place place (function (lambda (p) `(setf ,p (cons ,value ,p))))))))

(defmacro pop (place)
  (%with-place place (function (lambda (p) `(prog1 (car ,p) (setf ,p (cdr ,p)))))))

(defmacro incf (place &optional delta)
  (%with-place place (function (lambda (p) `(setf ,p (+ ,p ,(if delta delta 1)))))))

(defmacro decf (place &optional delta)
  (%with-place place (function (lambda (p) `(setf ,p (- ,p ,(if delta delta 1)))))))
