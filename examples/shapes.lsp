; shapes.lsp - classes, inheritance and messages, with a small hierarchy
; of shapes.
;
; Shows: making classes with (CLASS :NEW ivars cvars superclass), giving
; them methods with :ANSWER, construction through :NEW and :ISNEW,
; instance variables, a class variable shared by every shape, methods
; inherited and overridden, and :SENDSUPER to run the superclass's version.
;
; Run it:   quirn shapes.lsp
; It describes four shapes and adds up their areas; then, at the prompt,
; try for example
;   (setq s (square :new "tile" 3))
;   (s :describe)
;   (s :show)
;   (s :count)
;   (describe-all (list s (circle :new "wheel" 2)))
; Leave with (exit).

; SHAPE is the root of the hierarchy: every shape has a name, and the
; class variable COUNT, shared by all instances of SHAPE and of its
; subclasses, counts the shapes made so far.
(setq shape (class :new '(name) '(count)))

; :SETUP does what every shape needs when it is made. The subclasses'
; :ISNEW methods call it with an ordinary send, which finds it here.
(shape :answer :setup '(n)
       '((setq name n)
         (setq count (if count (1+ count) 1))
         self))

(shape :answer :isnew '(n) '((self :setup n)))
(shape :answer :name '() '(name))
(shape :answer :count '() '(count))

; A plain shape has no size; the subclasses answer with their own.
(shape :answer :area '() '(0))
(shape :answer :perimeter '() '(0))

(shape :answer :describe '()
       '((princ name)
         (princ ": area ")
         (princ (self :area))
         (princ ", perimeter ")
         (princ (self :perimeter))
         (terpri)
         self))

; A rectangle adds its width and height.
(setq rectangle (class :new '(width height) '() shape))

(rectangle :answer :isnew '(n w h)
           '((self :setup n)
             (setq width w)
             (setq height h)
             self))

(rectangle :answer :area '() '((* width height)))
(rectangle :answer :perimeter '() '((* 2 (+ width height))))

; A square is a rectangle with equal sides: it changes only how one is
; made and inherits the rest. :SENDSUPER looks the message up starting
; above the receiver's own class, here in RECTANGLE.
(setq square (class :new '() '() rectangle))

(square :answer :isnew '(n side)
        '((self :sendsuper :isnew n side side)))

; A circle is a shape with a radius; its figures are floating-point. Its
; :DESCRIBE adds a line to the one every shape prints.
(setq circle (class :new '(radius) '() shape))

(circle :answer :isnew '(n r)
        '((self :setup n)
          (setq radius r)
          self))

(circle :answer :area '() '((* 3.14159 radius radius)))
(circle :answer :perimeter '() '((* 2 3.14159 radius)))

(circle :answer :describe '()
        '((self :sendsuper :describe)
          (princ "  (a circle of radius ")
          (princ radius)
          (princ ")")
          (terpri)
          self))

; Sends :DESCRIBE to every shape of a list and adds their areas up.
(defun describe-all (shapes)
  (let ((total 0))
    (dolist (s shapes total)
      (s :describe)
      (setq total (+ total (s :area))))))

(setq shapes
      (list (rectangle :new "door" 1 2)
            (square :new "board" 8)
            (circle :new "coin" 1)
            (circle :new "plate" 12)))

(setq total (describe-all shapes))
(princ "total area: ")
(princ total)
(terpri)
