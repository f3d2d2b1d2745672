; trace.lsp: following the calls of functions.
;
;   (TRACE name...)     traces the functions that are the values of the
;                       names (not evaluated); answers the names traced
;   (UNTRACE name...)   puts those functions back; without names, every
;                       traced one; answers the names put back
;
; A traced function is replaced, as the value of its name, by a closure
; that prints each call, then calls the function, then prints the value it
; returned, indented two spaces for each traced call that is still under
; way, on *STANDARD-OUTPUT*. Recursive calls go through the name, so they
; show nested. Only closures (DEFUN, LAMBDA) can be traced; anything else
; is the error "not a closure". A name defined anew while traced is left
; as the new definition by UNTRACE. A call left by an error or a throw
; never prints its value; TRACE and UNTRACE start the indentation anew.

(if (not (boundp '%traced)) (setq %traced nil))
(setq %trace-depth 0)

(defmacro trace (&rest names) (list '%trace-names (list 'quote names)))

(defmacro untrace (&rest names) (list '%untrace-names (list 'quote names)))

(defun %trace-names (names)
  (setq %trace-depth 0)
  (mapc (function %trace-name) names)
  %traced)

(defun %trace-name (name)
  (let ((original (symbol-value name)))
    (cond ((member name %traced) nil)
          ((not (and (consp original) (consp (car original)) (eq (caar original) 'lambda)))
           (error "not a closure" name))
          (t (putprop name original '%trace-original)
             (putprop name (%tracer name original) '%tracer)
             (set name (get name '%tracer))
             (setq %traced (cons name %traced))))))

; The closure that stands for the function original while name is traced.
(defun %tracer (name original)
  (function (lambda (&rest arguments)
              (%trace-line (cons name arguments) nil)
              (setq %trace-depth (1+ %trace-depth))
              (%trace-returned name (apply original arguments)))))

(defun %trace-returned (name value)
  (setq %trace-depth (1- %trace-depth))
  (%trace-line name " returned ")
  (prin1 value)
  (terpri)
  value)

; Writes the indentation, item (PRIN1) and, with a text, that text.
(defun %trace-line (item text)
  (dotimes (i (* 2 %trace-depth)) (princ " "))
  (prin1 item)
  (if text (princ text) (terpri)))

(defun %untrace-names (names)
  (setq %trace-depth 0)
  (mapcar (function %untrace-name) (if names names %traced)))

(defun %untrace-name (name)
  (if (member name %traced)
      (progn (if (eq (symbol-value name) (get name '%tracer)) (set name (get name '%trace-original)))
             (remprop name '%trace-original)
             (remprop name '%tracer)
             (setq %traced (remove name %traced))))
  name)
