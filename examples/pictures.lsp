; pictures.lsp - CGA graphics in quirnpc: a landscape in the 4-colour
; mode 4 and a line pattern in the 2-colour mode 6.
;
; Shows: MODE, COLORS, LINE, POINT, CIRCLE and ASPECT-RATIO; graphics
; coordinates (x to the right, y upward from the bottom row, 0 to 199).
;
; Run it:   quirnpc pictures.lsp
; Loading draws the landscape (320 x 200 pixels, the bright palette 1:
; cyan, magenta and white on a blue background). At the prompt,
;   (pattern)      draws the mode-6 pattern (640 x 200, white on black)
;   (landscape)    draws the landscape again
;   (mode 3)       goes back to the text screen
; and (exit) leaves. To keep a picture as an image, start quirnpc with
; --screen-png=FILE: the screen as it is at the end of the run is saved
; as a PNG.

; Colour numbers of palette 1, and the background argument of COLORS:
; blue (1), plus 16 for the bright version of the palette.
(setq cyan 1 magenta 2 white 3 sky 17)

; A filled disc of radius R, one horizontal line a row. Mode 4's pixels
; are taller than wide, so it is R pixels wide but only R times the
; square root of 5/6 high, as CIRCLE draws it.
(defun disc (x y r)
  (let ((height (truncate (+ (* r (sqrt (/ 5.0 6))) 0.5))))
    (do ((dy (- height) (1+ dy)))
        ((> dy height))
      (let ((half (truncate (* r (sqrt (- 1 (/ (* dy dy 1.0) (* height height))))))))
        (line (- x half) (+ y dy) (+ x half) (+ y dy))))))

; A filled rectangle from (X1, Y1) to (X2, Y2), one horizontal line a row.
(defun box (x1 y1 x2 y2)
  (do ((y y1 (1+ y)))
      ((> y y2))
    (line x1 y x2 y)))

; A house: walls, a roof of two lines, a door and a window.
(defun house (x y)
  (colors white 1 sky)
  (box x y (+ x 60) (+ y 40))
  (colors magenta 1 sky)
  (do ((i 0 (1+ i)))
      ((> i 30))
    (line (+ x i) (+ y 41 i) (- (+ x 60) i) (+ y 41 i)))
  (colors cyan 1 sky)
  (box (+ x 8) y (+ x 22) (+ y 25))
  (box (+ x 35) (+ y 18) (+ x 52) (+ y 32)))

(defun landscape ()
  (mode 4)
  (colors cyan 1 sky)
  (line 0 30 319 30)                    ; the horizon
  (house 40 31)
  (colors white 1 sky)
  (disc 250 150 20)                     ; the sun
  (colors magenta 1 sky)
  (dotimes (i 8)                        ; its rays
    (line (+ 230 (* i 6)) 120 (+ 220 (* i 9)) 100))
  (colors cyan 1 sky)
  (dotimes (i 12)                       ; a field of points
    (dotimes (j 4)
      (point (+ 150 (* i 6)) (+ 5 (* j 6))))))

; Lines from the bottom edge to the left edge and from the top edge to the
; right edge, which meet in two curves, and a row of circles made round
; by the aspect ratio of the 640 x 200 mode.
; In this mode pixels are on or off, and the last argument of COLORS
; chooses the colour of those that are on.
(defun pattern ()
  (mode 6)
  (colors 1 0 15)                       ; draw in white (colour 15)
  (do ((i 0 (+ i 20)))
      ((> i 320))
    (line i 0 0 (- 199 (/ (* i 199) 320)))
    (line (- 639 i) 199 639 (/ (* i 199) 320)))
  (dotimes (k 5)
    (circle (+ 160 (* k 80)) 100 (+ 10 (* k 8))))
  (aspect-ratio 1 1)                    ; now circles are twice as tall
  (circle 320 100 30))

(landscape)
