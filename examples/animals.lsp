; animals.lsp - the animal guessing game: QUIRN asks yes-or-no questions,
; guesses your animal, and learns a new question each time it is wrong.
;
; Shows: reading the user's answers with READ-LINE, strings (CHAR,
; STRCAT), a binary tree of lists that grows as the game is played,
; and leaving nested calls with CATCH and THROW.
;
; Run it:   quirn animals.lsp
; and answer the questions; each answer is one line. The game starts when
; the file is loaded; (animals) plays again with all it has learnt.
; Answering "no" to "Play again?", or ending the input (Ctrl-Z), stops.

; The knowledge is a tree: a leaf is the name of an animal, a node is a
; list (question yes-tree no-tree).
(setq *animals* '("Is it a bird?" "a penguin" "a cat"))

; Prints a question and answers the line typed, leaving the whole game
; when the input has ended.
(defun ask (question)
  (princ question)
  (terpri)
  (let ((line (read-line)))
    (if (null line) (throw 'stop nil))
    line))

; True for an answer beginning with y, false for one beginning with n;
; anything else asks again.
(defun ask-yes (question)
  (let ((answer (ask question)))
    (cond ((equal answer "") (ask-yes question))
          ((member (char answer 0) '(89 121)) t)
          ((member (char answer 0) '(78 110)) nil)
          (t (princ "Please answer yes or no.")
             (terpri)
             (ask-yes question)))))

; A new node that tells the animal the user was thinking of from the one
; that was guessed.
(defun learn (guess)
  (let* ((animal (ask "I give up. What is your animal? (a ...)"))
         (question (ask (strcat "Type a question whose answer is yes for "
                                animal " and no for " guess "."))))
    (princ "Thank you, I will remember that.")
    (terpri)
    (list question animal guess)))

; Plays one round from TREE and answers the tree with what was learnt.
(defun play (tree)
  (cond ((consp tree)
         (if (ask-yes (car tree))
             (list (car tree) (play (cadr tree)) (caddr tree))
             (list (car tree) (cadr tree) (play (caddr tree)))))
        ((ask-yes (strcat "Is it " tree "?"))
         (princ "I guessed it!")
         (terpri)
         tree)
        (t (learn tree))))

(defun play-rounds ()
  (setq *animals* (play *animals*))
  (if (ask-yes "Play again?") (play-rounds)))

(defun animals ()
  (princ "Think of an animal and I will try to guess it.")
  (terpri)
  (catch 'stop
    (play-rounds))
  (princ "Goodbye.")
  (terpri)
  t)

(animals)
