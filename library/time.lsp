; time.lsp: what a form costs.
;
;   (TIME form)   evaluates form (not evaluated before), writes on
;                 *STANDARD-OUTPUT* the line
;                   ; N evaluations
;                 and returns the form's value
;
; QUIRN has no clock, so TIME counts work instead: N is the number of
; evaluations the form made (the form itself, its subforms, and the forms
; of every function it called), the same on every run. The form runs
; under *EVALHOOK*, whose function counts, so it runs slower than it would
; alone (the counting allocates too, so collections during a TIME say
; nothing of the form's own). A TIME inside another counts towards both.

(setq %time-evaluations 0)

(defmacro time (form)
  (list '%time-run
        (list 'function (list 'lambda nil (list 'evalhook (list 'quote form) '(function %time-count) nil)))))

(defun %time-count (form environment)
  (setq %time-evaluations (1+ %time-evaluations))
  (evalhook form (function %time-count) nil environment))

; Runs thunk, evaluating its form under the counting hook, reports the
; count and returns the form's value.
(defun %time-run (thunk)
  (let ((outer %time-evaluations) (value nil))
    (setq %time-evaluations 1)
    (setq value (funcall thunk))
    (princ "; ")
    (prin1 %time-evaluations)
    (princ (if (= %time-evaluations 1) " evaluation" " evaluations"))
    (terpri)
    (setq %time-evaluations (+ outer %time-evaluations))
    value))
