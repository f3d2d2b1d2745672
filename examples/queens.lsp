; queens.lsp - the eight queens puzzle, solved by recursive backtracking.
;
; Shows: recursive functions, lists as the state of a search, COND, AND,
; DOLIST and DOTIMES, and printing with PRINC and TERPRI.
;
; Run it:   quirn queens.lsp
; It prints the first solution on a 6 x 6 board and how many solutions
; boards of 1 to 8 squares have; then, at the prompt, try for example
;   (show-board (first-solution 8) 8)
;   (count-solutions 7)
; Leave with (exit).

; A partial solution is the list of the columns of the queens placed so
; far, the last row's queen first. A queen in column COL of the next row
; is safe when no queen shares its column or one of its diagonals; the
; queen DISTANCE rows up shares a diagonal when the columns differ by
; DISTANCE.
(defun safe (col placed)
  (do ((rest placed (cdr rest))
       (distance 1 (1+ distance)))
      ((null rest) t)
    (let ((other (car rest)))
      (if (or (= other col)
              (= (abs (- other col)) distance))
          (return nil)))))

; Calls FOUND with every complete solution that extends PLACED on a board
; of SIZE squares; ROWS is the number of rows still to fill.
(defun place (placed rows size found)
  (if (zerop rows)
      (funcall found placed)
      (dotimes (col size)
        (if (safe col placed)
            (place (cons col placed) (1- rows) size found)))))

(defun count-solutions (size)
  (let ((count 0))
    (place nil size size (lambda (placed) (setq count (1+ count))))
    count))

; The first solution found, through a CATCH that the search throws to.
(defun first-solution (size)
  (catch 'found
    (place nil size size (lambda (placed) (throw 'found (reverse placed))))))

; Prints a board: Q for a queen, a point for an empty square.
(defun show-board (columns size)
  (dolist (col columns)
    (dotimes (c size)
      (princ (if (= c col) " Q" " .")))
    (terpri)))

(show-board (first-solution 6) 6)
(dotimes (i 8)
  (princ (1+ i))
  (princ " x ")
  (princ (1+ i))
  (princ ": ")
  (princ (count-solutions (1+ i)))
  (princ " solutions")
  (terpri))
