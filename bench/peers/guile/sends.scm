;; Message sending: a counter class with a class-wide instance count, and a
;; stepping subclass whose instances mostly run inherited methods, in
;; GOOPS. Prints (200000 400000 2).
(use-modules (oop goops))

(define-class <counter> ()
  (n #:init-value 0)
  (instances #:allocation #:class #:init-value #f))

(define-method (initialize (c <counter>) initargs)
  (next-method)
  (slot-set! c 'n 0)
  (slot-set! c 'instances
             (if (slot-ref c 'instances) (+ 1 (slot-ref c 'instances)) 1)))

(define-method (add (c <counter>) k)
  (slot-set! c 'n (+ (slot-ref c 'n) k)))
(define-method (value (c <counter>)) (slot-ref c 'n))
(define-method (instances (c <counter>)) (slot-ref c 'instances))

(define-class <stepper> (<counter>)
  (step #:init-keyword #:step))

(define-method (tick (s <stepper>)) (add s (slot-ref s 'step)))

(define (run-sends thousands)
  (let ((a (make <stepper> #:step 1))
        (b (make <stepper> #:step 3)))
    (do ((i 0 (+ i 1))) ((= i thousands))
      (do ((j 0 (+ j 1))) ((= j 1000))
        (tick a)
        (tick b)
        (add b -1)))
    (list (value a) (value b) (instances a))))

(write (run-sends 200))
(newline)
