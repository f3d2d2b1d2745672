;; Message sending: a counter class with a class-wide instance count, and a
;; stepping subclass whose instances mostly run inherited methods, in CLOS.
;; Prints (200000 400000 2).

(defclass counter ()
  ((n :initform 0)
   (instances :allocation :class :initform nil)))

(defmethod initialize-instance :after ((c counter) &key)
  (setf (slot-value c 'n) 0)
  (setf (slot-value c 'instances)
        (if (slot-value c 'instances) (1+ (slot-value c 'instances)) 1)))

(defgeneric add (object k))
(defgeneric value (object))
(defgeneric instances (object))
(defgeneric tick (object))

(defmethod add ((c counter) k)
  (setf (slot-value c 'n) (+ (slot-value c 'n) k)))
(defmethod value ((c counter)) (slot-value c 'n))
(defmethod instances ((c counter)) (slot-value c 'instances))

(defclass stepper (counter)
  ((step :initarg :step)))

(defmethod tick ((s stepper)) (add s (slot-value s 'step)))

(defun run-sends (thousands)
  (let ((a (make-instance 'stepper :step 1))
        (b (make-instance 'stepper :step 3)))
    (dotimes (i thousands)
      (dotimes (j 1000)
        (tick a)
        (tick b)
        (add b -1)))
    (list (value a) (value b) (instances a))))

(print (run-sends 200))
