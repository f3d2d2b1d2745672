; screen.lsp - the text screen of quirnpc: placing the cursor, inverse
; video, clearing, inserting and deleting, and colours written straight
; into the display adapter's memory.
;
; Shows: CLEAR, SET-CURSOR, SET-INVERSE, CLEAR-EOL, CLEAR-EOS,
; INSERT-LINE, DELETE-LINE, INSERT-CHAR, DELETE-CHAR, and POKE into the
; text screen at segment B800h (a character and its attribute per cell).
;
; Run it:   quirnpc screen.lsp
; at a terminal, which shows the emulated 80 x 25 screen. Through a pipe
; only the text written passes through; start with --screen-png=FILE to
; see the screen itself, saved as a PNG at the end of the run. At the
; prompt, (screen-demo) draws it again and (exit) leaves.

; The text screen in the adapter's memory: cell (row, column) is the word
; at offset (row * 80 + column) * 2, the character in its low byte and
; the attribute in its high byte: background colour * 16 + foreground.
(setq *video* #xB8000000)

(defun poke-cell (row column code attribute)
  (poke (+ *video* (* 2 (+ (* row 80) column)))
        (+ code (* attribute 256))))

; Writes TEXT with the cursor at (ROW, COLUMN), in the current attribute.
(defun write-at (row column text)
  (set-cursor row column)
  (princ text))

; The title: a whole row in inverse video, since CLEAR-EOL blanks the
; rest of the row in the attribute SET-INVERSE chose.
(defun title (text)
  (set-inverse t)
  (write-at 0 0 text)
  (clear-eol)
  (set-inverse nil))

; Sixteen foreground colours (columns) on eight backgrounds (rows), each
; cell showing its attribute in hexadecimal.
(setq *digits* "0123456789ABCDEF")

(defun colour-table (top)
  (write-at top 0 "Attributes, background * 16 + foreground:")
  (dotimes (background 8)
    (dotimes (foreground 16)
      (let ((attribute (+ (* background 16) foreground))
            (column (* foreground 5)))
        (poke-cell (+ top 1 background) column 32 attribute)
        (poke-cell (+ top 1 background) (+ column 1) (char *digits* background) attribute)
        (poke-cell (+ top 1 background) (+ column 2) (char *digits* foreground) attribute)
        (poke-cell (+ top 1 background) (+ column 3) 32 attribute)))))

; Four numbered lines; a line inserted above the second and the fourth
; deleted, so the lines below move up.
(defun line-editing (top)
  (dotimes (i 4)
    (write-at (+ top i) 0 (strcat "line " (string (+ 49 i)))))
  (set-cursor (+ top 1) 0)
  (insert-line)
  (princ "a line inserted above line 2")
  (set-cursor (+ top 4) 0)
  (delete-line))

; Characters inserted into a row push the rest right, deleted ones pull
; it left.
(defun char-editing (row)
  (write-at row 0 "QUIRN is Lisp with objects, for the the PC.")
  (set-cursor row 9)
  (dolist (code '(32 108 108 97 109 115 32 97))  ; "a small " backwards
    (insert-char)
    (poke-cell row 9 code 14))                     ; yellow on black
  (set-cursor row 43)
  (dotimes (i 4) (delete-char)))                   ; the second "the "

(defun screen-demo ()
  (clear)
  (title " QUIRN on the emulated PC screen")
  (colour-table 2)
  (line-editing 12)
  (char-editing 18)
  (write-at 20 0 "Everything below this line is cleared.")
  (set-cursor 21 0)
  (clear-eos))

(screen-demo)
