; Message sending: a counter class with a class variable, and a stepping
; subclass whose instances mostly run methods they inherit. Prints the two
; counters' totals and the number of instances made: (200000 400000 2).
; Loop counts are 16-bit, so the rounds run as thousands of 1000.

(SETQ COUNTER (CLASS :NEW '(N) '(INSTANCES)))
(COUNTER :ANSWER :ISNEW '()
  '((SETQ N 0) (SETQ INSTANCES (IF INSTANCES (1+ INSTANCES) 1)) SELF))
(COUNTER :ANSWER :ADD '(K) '((SETQ N (+ N K))))
(COUNTER :ANSWER :VALUE '() '(N))
(COUNTER :ANSWER :INSTANCES '() '(INSTANCES))

(SETQ STEPPER (CLASS :NEW '(STEP) NIL COUNTER))
(STEPPER :ANSWER :ISNEW '(S) '((SELF :SENDSUPER :ISNEW) (SETQ STEP S) SELF))
(STEPPER :ANSWER :TICK '() '((SELF :ADD STEP)))

(DEFUN RUN-SENDS (THOUSANDS)
  (LET ((A (STEPPER :NEW 1)) (B (STEPPER :NEW 3)))
    (DOTIMES (I THOUSANDS)
      (DOTIMES (J 1000)
        (A :TICK)
        (B :TICK)
        (B :ADD -1)))
    (LIST (A :VALUE) (B :VALUE) (A :INSTANCES))))

(PRINT (RUN-SENDS 200))
