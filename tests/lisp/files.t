# Files as QUIRN reads back what it wrote: every byte but NUL, CR and
# Ctrl-Z is a character, a byte-order mark before a source file is skipped,
# and with --utf8 files and piped input and output are UTF-8 text.

=== A loaded file keeps every definition after a byte whose low 7 bits are 26; a byte above 127 outside strings and comments is an illegal character
--- file u2.lsp escaped
; \x9a in a comment\n(setq a "x\x9ay")\n(defun f () (quote after))\n
--- file bad.lsp escaped
(setq b 1)\n\xe9\n(setq c 2)\n
--- input
(load "u2")
(list a (f))
(load "bad")
(list b (boundp (quote c)))
--- output
> (load "u2")
; loading "u2.lsp"
T
> (list a (f))
("x\232y" AFTER)
> (load "bad")
; loading "bad.lsp"
error: illegal character - 233
NIL
> (list b (boundp (quote c)))
(1 NIL)
> 

=== Every code but 13 and 26 reads back as written: PRINC and WRITE-CHAR to READ-LINE, PEEK-CHAR and READ-CHAR, and PRIN1's form and a literal of the bytes themselves to READ (PRIN1 writes 27 as \e, which reads as e, and the double quote bare)
--- input
(defun codes (skip) (do ((c 255 (1- c)) (l nil (if (member c skip) l (cons c l)))) ((zerop c) l)))
(defun text (skip) (apply (function strcat) (mapcar (function string) (codes skip))))
(defun read-codes (f) (do ((peeked nil (cons (peek-char nil f) peeked)) (got nil (cons (read-char f) got))) ((null (peek-char nil f)) (list (reverse peeked) (reverse got)))))
(progn (setq all (codes '(13 26)) s (text '(13 26)) q (text '(13 26 27 34)) r (text '(13 26 34 92))) (list (length all) (flatc s) (flatc q) (flatc r)))
(progn (setq f (openo "all.txt")) (princ s f) (terpri f) (mapc (function (lambda (c) (write-char c f))) all) (close f))
(progn (setq f (openo "forms.txt")) (prin1 q f) (princ " \"" f) (princ r f) (princ "\"" f) (close f))
(type-of (setq f (openi "all.txt")))
(list (equal (strcat (read-line f) "\n" (read-line f)) s) (equal (read-codes f) (list all all)))
(type-of (setq f (openi "forms.txt")))
(list (equal (read f) q) (equal (read f) r) (read f))
--- output
> (defun codes (skip) (do ((c 255 (1- c)) (l nil (if (member c skip) l (cons c l)))) ((zerop c) l)))
CODES
> (defun text (skip) (apply (function strcat) (mapcar (function string) (codes skip))))
TEXT
> (defun read-codes (f) (do ((peeked nil (cons (peek-char nil f) peeked)) (got nil (cons (read-char f) got))) ((null (peek-char nil f)) (list (reverse peeked) (reverse got)))))
READ-CODES
> (progn (setq all (codes '(13 26)) s (text '(13 26)) q (text '(13 26 27 34)) r (text '(13 26 34 92))) (list (length all) (flatc s) (flatc q) (flatc r)))
(253 253 251 251)
> (progn (setq f (openo "all.txt")) (princ s f) (terpri f) (mapc (function (lambda (c) (write-char c f))) all) (close f))
NIL
> (progn (setq f (openo "forms.txt")) (prin1 q f) (princ " \"" f) (princ r f) (princ "\"" f) (close f))
NIL
> (type-of (setq f (openi "all.txt")))
:FILE
> (list (equal (strcat (read-line f) "\n" (read-line f)) s) (equal (read-codes f) (list all all)))
(T T)
> (type-of (setq f (openi "forms.txt")))
:FILE
> (list (equal (read f) q) (equal (read f) r) (read f))
(T T NIL)
> 

=== A byte-order mark at the very start of a loaded file is skipped, before a "#!" line too; anywhere else it is no mark
--- file bom.lsp escaped
\xef\xbb\xbf(setq x 1)\n
--- file script.lsp escaped
\xef\xbb\xbf#!/usr/bin/quirn --script\n(setq y 2)\n
--- file late.lsp escaped
(setq z 3)\n\xef\xbb\xbf(setq w 4)\n
--- input
(load "bom")
(load "script")
(load "late")
(list x y z (boundp (quote w)))
(read-char (openi "bom.lsp"))
--- output
> (load "bom")
; loading "bom.lsp"
T
> (load "script")
; loading "script.lsp"
T
> (load "late")
; loading "late.lsp"
error: illegal character - 239
NIL
> (list x y z (boundp (quote w)))
(1 2 3 NIL)
> (read-char (openi "bom.lsp"))
239
> 

=== --utf8: codes 128-255 are written as the UTF-8 of their glyphs (255 as the no-break space) and read back as themselves, across the end of the file buffer too
--- args
--utf8
--- input
(defun codes (from to) (if (> from to) nil (cons from (codes (1+ from) to))))
(progn (setq s (apply (function strcat) (mapcar (function string) (codes 128 255)))) (flatc s))
(progn (setq f (openo "high.txt")) (princ s f) (terpri f) (write-char 130 f) (close f))
(progn (setq f (openo "long.txt")) (dotimes (i 4095) (write-char 97 f)) (princ s f) (close f))
(type-of (setq f (openi "high.txt")))
(list (equal (read-line f) s) (read-char f) (read-char f))
(type-of (setq f (openi "long.txt")))
(progn (dotimes (i 4095) (read-char f)) (list (equal (read-line f) s) (read-char f)))
--- output
> (defun codes (from to) (if (> from to) nil (cons from (codes (1+ from) to))))
CODES
> (progn (setq s (apply (function strcat) (mapcar (function string) (codes 128 255)))) (flatc s))
128
> (progn (setq f (openo "high.txt")) (princ s f) (terpri f) (write-char 130 f) (close f))
NIL
> (progn (setq f (openo "long.txt")) (dotimes (i 4095) (write-char 97 f)) (princ s f) (close f))
NIL
> (type-of (setq f (openi "high.txt")))
:FILE
> (list (equal (read-line f) s) (read-char f) (read-char f))
(T 130 NIL)
> (type-of (setq f (openi "long.txt")))
:FILE
> (progn (dotimes (i 4095) (read-char f)) (list (equal (read-line f) s) (read-char f)))
(T NIL)
> 
--- expect-file high.txt escaped
ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\xc2\xa0\r\né

=== --utf8: a file that is not all UTF-8 still loads and reads: each byte of what is no character of the PC's is its own code
--- args
--utf8
--- file old.lsp escaped
; caf\xe9\n(setq a "caf\xe9 \x9a\xc3 \xc0\xaf")\n(setq b "na\xc3\xafve \xe2\x82\xac")\n(defun f () (quote loaded))\n
--- file cut.txt escaped
ok\xe2\x82
--- input
(load "old")
(list a b (f))
(read-line (openi "cut.txt"))
--- output
> (load "old")
; loading "old.lsp"
T
> (list a b (f))
("caf\351 \232\303 \300\257" "na\213ve \342\202\254" LOADED)
> (read-line (openi "cut.txt"))
"ok\342\202"
> 

=== --utf8: piped standard input and output, and the transcript, are UTF-8 text as well
--- args
--utf8 -tlog.txt
--- input escaped
(setq w "café")\n"x\xe9y"\n(princ w)\n
--- output
> (setq w "café")
"caf\202"
> "xΘy"
"x\351y"
> (princ w)
café"caf\202"
> 
--- expect-file log.txt escaped
> (setq w "café")\r\n"caf\\202"\r\n> "xΘy"\r\n"x\\351y"\r\n> (princ w)\r\ncafé"caf\\202"\r\n> \r\n

=== --utf8: quirnpc's piped output is UTF-8 too
--- program
quirnpc
--- args
--utf8
--- input
(princ "caf\202 \244")
--- output
> (princ "caf\202 \244")
café ñ"caf\202 \244"
> 
