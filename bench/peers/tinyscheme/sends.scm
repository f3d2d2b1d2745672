;; Message sending: a counter class with a class-wide instance count, and a
;; stepping subclass whose instances mostly run inherited methods.
;; TinyScheme has no object system, so this is a small one of the usual
;; kind: a class holds its list of (selector . method) pairs, its
;; superclass and its class variables; an object is a list of its class and
;; its instance variables; a send looks the selector up along the class
;; chain. (Lists, since this TinyScheme's VECTOR-REF refuses every index.)
;; Prints (200000 400000 2).

;; A class: (messages superclass class-variable).
(define (make-class superclass) (list '() superclass #f))
(define (class-messages class) (car class))
(define (class-superclass class) (cadr class))
(define (class-variable class) (car (cddr class)))
(define (set-class-variable! class value) (set-car! (cddr class) value))

(define (answer class selector method)
  (set-car! class (cons (cons selector method) (class-messages class))))

(define (find-method class selector)
  (let ((entry (assq selector (class-messages class))))
    (if entry
        (cdr entry)
        (find-method (class-superclass class) selector))))

(define (send object selector . arguments)
  (apply (find-method (car object) selector) object arguments))

(define (send-super class object selector . arguments)
  (apply (find-method (class-superclass class) selector) object arguments))

;; An object: (class n step).
(define (object-n object) (cadr object))
(define (set-object-n! object value) (set-car! (cdr object) value))
(define (object-step object) (car (cddr object)))
(define (set-object-step! object value) (set-car! (cddr object) value))

(define (new class . arguments)
  (apply send (list class #f #f) 'isnew arguments))

(define counter (make-class #f))
(answer counter 'isnew
        (lambda (self)
          (set-object-n! self 0)
          (set-class-variable! counter
                               (if (class-variable counter)
                                   (+ 1 (class-variable counter))
                                   1))
          self))
(answer counter 'add
        (lambda (self k) (set-object-n! self (+ (object-n self) k))))
(answer counter 'value (lambda (self) (object-n self)))
(answer counter 'instances (lambda (self) (class-variable counter)))

(define stepper (make-class counter))
(answer stepper 'isnew
        (lambda (self s)
          (send-super stepper self 'isnew)
          (set-object-step! self s)
          self))
(answer stepper 'tick (lambda (self) (send self 'add (object-step self))))

(define (run-sends thousands)
  (let ((a (new stepper 1)) (b (new stepper 3)))
    (let outer ((i 0))
      (if (< i thousands)
          (begin
            (let inner ((j 0))
              (if (< j 1000)
                  (begin (send a 'tick)
                         (send b 'tick)
                         (send b 'add -1)
                         (inner (+ j 1)))))
            (outer (+ i 1)))))
    (list (send a 'value) (send b 'value) (send a 'instances))))

(write (run-sends 200))
(newline)
