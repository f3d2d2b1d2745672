; format.lsp: text made from a pattern and values.
;
;   (FORMAT destination control argument...)
;
; Writes the string control with each directive in it replaced:
;
;   ~A   the next argument as PRINC prints it
;   ~S   the next argument as PRIN1 prints it
;   ~D   the next argument, an integer, in decimal (as ~A)
;   ~%   a newline
;   ~~   the character ~
;
; Directive letters may be of either case. destination NIL: FORMAT returns
; the text as a new string; T: writes it to *STANDARD-OUTPUT*; a stream (a
; file or a character queue): writes it there. Either of the last two
; returns NIL. Arguments left over are ignored; a directive with no
; argument left is the error "too few format arguments", and a directive
; not in the list above "unknown format directive" (with the directive).

(defun format (destination control &rest arguments)
  (let ((stream (cond ((null destination) (cons nil nil))
                      ((eq destination t) *standard-output*)
                      (t destination))))
    (%format-to stream control arguments)
    (if destination nil (apply (function strcat) (mapcar (function string) (car stream))))))

; Writes control to stream, the directives replaced by the arguments.
(defun %format-to (stream control arguments)
  (do ((start 0) (end (length control)) (tilde nil))
      ((>= start end))
    (setq tilde (%next-tilde control start end))
    (princ (substr control (1+ start) (- tilde start)) stream)
    (if (< tilde end)
        (setq arguments (%directive stream control (1+ tilde) arguments)))
    (setq start (+ tilde 2))))

; The index of the first ~ in control from start, or end when none.
(defun %next-tilde (control start end)
  (do ((i start (1+ i)))
      ((or (>= i end) (= (char control i) 126)) i)))

; Carries out the directive whose letter is at index i of control, writing
; to stream; answers the arguments it left.
(defun %directive (stream control i arguments)
  (let ((letter (if (< i (length control)) (char control i) 0)))
    (case letter
      ((65 97) (princ (%format-argument control arguments) stream) (cdr arguments))
      ((83 115) (prin1 (%format-argument control arguments) stream) (cdr arguments))
      ((68 100) (princ (%format-argument control arguments) stream) (cdr arguments))
      (37 (terpri stream) arguments)
      (126 (princ "~" stream) arguments)
      (t (error "unknown format directive" (strcat "~" (string letter)))))))

(defun %format-argument (control arguments)
  (if arguments (car arguments) (error "too few format arguments" control)))
