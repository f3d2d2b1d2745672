# The programs of the examples folder, run as a newcomer runs them: the
# file named on the command line in a folder holding a copy of it, then a
# few expressions typed at the prompt. The graphics are checked through the
# pixels of the screen image that --screen-png saves.

=== shapes: classes, inheritance, class variables and :SENDSUPER
--- example shapes.lsp
--- args
shapes.lsp
--- input
(describe-all (list (square :new "tile" 3) (circle :new "wheel" 2)))
((car shapes) :count)
((square :new "x" 1) :name)
--- output
; loading "shapes.lsp"
door: area 2, perimeter 6
board: area 64, perimeter 32
coin: area 3.14159, perimeter 6.28318
  (a circle of radius 1)
plate: area 452.389, perimeter 75.3982
  (a circle of radius 12)
total area: 521.531
> (describe-all (list (square :new "tile" 3) (circle :new "wheel" 2)))
tile: area 9, perimeter 12
wheel: area 12.5664, perimeter 12.5664
  (a circle of radius 2)
21.5664
> ((car shapes) :count)
6
> ((square :new "x" 1) :name)
"x"
> 

=== queens: a board and the number of solutions of boards 1 to 8
--- example queens.lsp
--- args
queens.lsp
--- input
(first-solution 8)
(show-board (first-solution 5) 5)
(first-solution 3)
--- output
; loading "queens.lsp"
 . Q . . . .
 . . . Q . .
 . . . . . Q
 Q . . . . .
 . . Q . . .
 . . . . Q .
1 x 1: 1 solutions
2 x 2: 0 solutions
3 x 3: 0 solutions
4 x 4: 2 solutions
5 x 5: 10 solutions
6 x 6: 4 solutions
7 x 7: 40 solutions
8 x 8: 92 solutions
> (first-solution 8)
(0 4 7 5 2 6 1 3)
> (show-board (first-solution 5) 5)
 Q . . . .
 . . Q . .
 . . . . Q
 . Q . . .
 . . . Q .
NIL
> (first-solution 3)
NIL
> 

=== wordfreq: a report on the sample text, and a file that is missing
--- example wordfreq.lsp
--- example sample.txt
--- args
wordfreq.lsp
--- input
(word-report "missing.txt" "other.txt")
(line-words "Hello, hello World!")
--- output
; loading "wordfreq.lsp"
report on sample.txt written to report.txt
> (word-report "missing.txt" "other.txt")
cannot read missing.txt
NIL
> (line-words "Hello, hello World!")
("hello" "hello" "world")
> 
--- expect-file report.txt escaped
Report on sample.txt\r\n\r\nlines           13\r\nwords           106\r\ndifferent words 50\r\nlongest word    brightest\r\n\r\nMost frequent words:\r\n19  the\r\n8   owl\r\n7   and\r\n6   lamp\r\n3   night\r\n3   light\r\n3   was\r\n2   an\r\n2   in\r\n2   tower\r\n

=== wordfreq under --utf8: a text in UTF-8, its accented words counted whole
--- example wordfreq.lsp
--- file sample.txt
Café au lait, café noir.
Le garçon préfère le thé; le garçon déteste le café.
--- args
--utf8 wordfreq.lsp
--- output
; loading "wordfreq.lsp"
report on sample.txt written to report.txt
> 
--- expect-file report.txt escaped
Report on sample.txt\r\n\r\nlines           2\r\nwords           15\r\ndifferent words 9\r\nlongest word    préfère\r\n\r\nMost frequent words:\r\n4   le\r\n3   café\r\n2   garçon\r\n1   au\r\n1   lait\r\n1   noir\r\n1   préfère\r\n1   thé\r\n1   déteste\r\n

=== animals: guessing, learning, asking again, and what was learnt
--- example animals.lsp
--- args
animals.lsp
--- input
no
no
a dog
Does it bark?
maybe
yes

no
yes
yes
no
*animals*
--- output
; loading "animals.lsp"
Think of an animal and I will try to guess it.
Is it a bird?
> no
Is it a cat?
> no
I give up. What is your animal? (a ...)
> a dog
Type a question whose answer is yes for a dog and no for a cat.
> Does it bark?
Thank you, I will remember that.
Play again?
> maybe
Please answer yes or no.
Play again?
> yes
Is it a bird?
> 
Is it a bird?
> no
Does it bark?
> yes
Is it a dog?
> yes
I guessed it!
Play again?
> no
Goodbye.
> *animals*
("Is it a bird?" "a penguin" ("Does it bark?" "a dog" "a cat"))
> 

=== animals: the end of the input ends the game
--- example animals.lsp
--- args
animals.lsp
--- input
yes
--- output
; loading "animals.lsp"
Think of an animal and I will try to guess it.
Is it a bird?
> yes
Is it a penguin?
> 
Goodbye.
> 

=== pictures: the landscape in mode 4
--- program
quirnpc
--- example pictures.lsp
--- args
pictures.lsp --screen-png=landscape.png
--- output
; loading "pictures.lsp"
> 
--- expect-png landscape.png
2083fb948fd27b1d10c0ba5b2418d173d125c87fa64d57fa3719853f76068114

=== pictures: the line pattern in mode 6
--- program
quirnpc
--- example pictures.lsp
--- args
pictures.lsp --screen-png=pattern.png
--- input
(pattern)
--- output
; loading "pictures.lsp"
> (pattern)
NIL
> 
--- expect-png pattern.png
32756cb040ade6dfb64b058c66cf67874827b0d98d4b98c516837734f8acf8ad

=== screen: a piped run passes the text through; the screen holds the layout
--- program
quirnpc
--- example screen.lsp
--- args
screen.lsp --screen-png=screen.png
--- output
; loading "screen.lsp"
 QUIRN on the emulated PC screenAttributes, background * 16 + foreground:line 1line 2line 3line 4a line inserted above line 2QUIRN is Lisp with objects, for the the PC.Everything below this line is cleared.> 
--- expect-png screen.png
bc5cc8e0a44ae0dba68acd5b9b1a3f06a81b3aff16d2cc9433dcdcc4bb9b1c7a
