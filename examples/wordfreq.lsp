; wordfreq.lsp - reads a text file and writes a report of its words.
;
; Shows: files (OPENI, OPENO, READ-LINE, CLOSE), strings (CHAR, SUBSTR,
; STRING, STRCAT), association lists, a sort written in Lisp, and output
; to a stream other than the console.
;
; Run it in a folder holding sample.txt where you may write (the examples
; folder of the source tree, or a copy of an installed one):
;   quirn wordfreq.lsp
; It reads sample.txt, writes report.txt (with CR LF line ends, as every
; file QUIRN writes) and says so. At the prompt,
;   (word-report "some.txt" "other.txt")
; reports on another file. Leave with (exit). A text in UTF-8 is read
; with quirn --utf8 wordfreq.lsp, its accented letters as the PC's.

; Letters are the characters of words; everything else separates them.
; Besides A-Z and a-z they are the PC's accented letters, codes 128-154
; and 160-165, which CHAR answers as -128 to -102 and -96 to -91 (it gives
; the codes above 127 as negative numbers).
(defun letterp (code)
  (or (and (>= code 65) (<= code 90))
      (and (>= code 97) (<= code 122))
      (and (>= code -128) (<= code -102))
      (and (>= code -96) (<= code -91))))

; The lower-case form of a word, one character at a time.
(defun lower-case (word)
  (let ((result ""))
    (dotimes (i (length-of word) result)
      (let ((code (char word i)))
        (if (and (>= code 65) (<= code 90))
            (setq code (+ code 32)))
        (setq result (strcat result (string code)))))))

; The length of a string: FLATC counts the characters PRINC would print.
(defun length-of (text) (flatc text))

; The words of a line, in order, in lower case.
(defun line-words (line)
  (let ((words nil) (start nil) (n (length-of line)))
    (dotimes (i (1+ n))
      (cond ((and (< i n) (letterp (char line i)))
             (if (null start) (setq start i)))
            (start
             (setq words (cons (lower-case (substr line (1+ start) (- i start)))
                               words))
             (setq start nil))))
    (reverse words)))

; Counts are kept in an association list of (word . count); ASSOC finds
; a string by its text, since EQL compares strings that way.
(defun count-word (word counts)
  (let ((entry (assoc word counts)))
    (cond (entry (rplacd entry (1+ (cdr entry))) counts)
          (t (cons (cons word 1) counts)))))

; Insertion sort, most frequent first; equal counts keep the order in
; which their words first appeared.
(defun insert-by-count (entry sorted)
  (cond ((null sorted) (list entry))
        ((> (cdr entry) (cdr (car sorted))) (cons entry sorted))
        (t (cons (car sorted) (insert-by-count entry (cdr sorted))))))

(defun sort-by-count (counts)
  (let ((sorted nil))
    (dolist (entry counts sorted)
      (setq sorted (insert-by-count entry sorted)))))

; Writes TEXT padded with spaces to WIDTH characters on STREAM.
(defun write-padded (text width stream)
  (princ text stream)
  (dotimes (i (- width (length-of text)))
    (write-char 32 stream)))

; One line of the report: a label in a column of its own, then a value.
(defun write-row (label value stream)
  (write-padded label 16 stream)
  (princ value stream)
  (terpri stream))

(defun write-report (out name lines words counts longest)
  (princ "Report on " out) (princ name out) (terpri out)
  (terpri out)
  (write-row "lines" lines out)
  (write-row "words" words out)
  (write-row "different words" (length counts) out)
  (write-row "longest word" longest out)
  (terpri out)
  (princ "Most frequent words:" out) (terpri out)
  (let ((rank 0))
    (dolist (entry (sort-by-count counts))
      (if (< rank 10)
          (progn
            (setq rank (1+ rank))
            (write-padded (cdr entry) 4 out)
            (princ (car entry) out)
            (terpri out))))))

; Reads the file IN-NAME and writes the report to OUT-NAME; answers the
; number of words, or NIL when a file cannot be opened.
(defun word-report (in-name out-name)
  (let ((in (openi in-name)) (out nil)
        (lines 0) (words 0) (counts nil) (longest ""))
    (cond ((null in)
           (princ "cannot read ") (princ in-name) (terpri)
           nil)
          ((null (setq out (openo out-name)))
           (close in)
           (princ "cannot write ") (princ out-name) (terpri)
           nil)
          (t
           (do ((line (read-line in) (read-line in)))
               ((null line))
             (setq lines (1+ lines))
             (dolist (word (line-words line))
               (setq words (1+ words))
               (setq counts (count-word word counts))
               (if (> (length-of word) (length-of longest))
                   (setq longest word))))
           (close in)
           (write-report out in-name lines words (reverse counts) longest)
           (close out)
           (princ "report on ") (princ in-name)
           (princ " written to ") (princ out-name) (terpri)
           words))))

(word-report "sample.txt" "report.txt")
