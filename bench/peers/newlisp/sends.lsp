; Message sending: a counter class with a class-wide instance count, and a
; stepping subclass whose instances mostly run inherited methods. In
; newLISP's FOOP an object is a list headed by its class context; NEW
; gives the subclass copies of the counter's methods and variables, so the
; class variable that both share lives outside the two contexts.
; Prints (200000 400000 2).

(new Class 'Counter)
(setq counter-instances nil)

(define (Counter:Counter)
  (setq counter-instances (if counter-instances (+ counter-instances 1) 1))
  (list Counter 0))

(define (Counter:add k) (setf (self 1) (+ (self 1) k)))
(define (Counter:value) (self 1))
(define (Counter:count-instances) counter-instances)

(new Counter 'Stepper)

(define (Stepper:Stepper s)
  (list Stepper (last (Counter:Counter)) s))

(define (Stepper:tick) (:add (self) (self 2)))

(define (run-sends thousands)
  (let ((a (Stepper 1)) (b (Stepper 3)))
    (dotimes (i thousands)
      (dotimes (j 1000)
        (:tick a)
        (:tick b)
        (:add b -1)))
    (list (:value a) (:value b) (:count-instances a))))

(println (run-sends 200))
(exit)
