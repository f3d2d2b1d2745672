# quirnpc's emulated display as a program sees it through PEEK and POKE:
# the text screen at B800:0000 (-1207959552) holds what the session printed,
# the graphics built-ins write pixels there, and the BIOS data area at
# 0040:0000 (4194304) follows the mode. Piped output stays plain text.

=== the text screen holds the banner and the echoed input, and POKE writes to it
--- program
quirnpc
--- input
(PEEK -1207959552)
(PEEK -1207959388)
(POKE -1207959552 16961)
(PEEK -1207959552)
--- output
> (PEEK -1207959552)
1873
> (PEEK -1207959388)
1832
> (POKE -1207959552 16961)
16961
> (PEEK -1207959552)
16961
> 

=== SET-INVERSE gives later console characters attribute 70h; the last cell scrolls; CLEAR blanks
--- program
quirnpc
--- input
(PROGN (SET-INVERSE T) (SET-CURSOR 10 0) (PRINC "Z") (SET-INVERSE NIL) (PEEK -1207957952))
(PROGN (SET-CURSOR 30 100) (PRINC "Y") (PEEK -1207955714))
(PROGN (PRINC "hello") (CLEAR) (PEEK -1207959552))
--- output
> (PROGN (SET-INVERSE T) (SET-CURSOR 10 0) (PRINC "Z") (SET-INVERSE NIL) (PEEK -1207957952))
Z28762
> (PROGN (SET-CURSOR 30 100) (PRINC "Y") (PEEK -1207955714))
Y1881
> (PROGN (PRINC "hello") (CLEAR) (PEEK -1207959552))
hello1824
> 

=== MODE sets the adapter and the BIOS data area; pixels land in the CGA layout
--- program
quirnpc
--- input
(PROGN (MODE 4) (POINT 0 0) (POINT 319 199) (POINT 320 0) (POINT -1 0) (LIST (PEEK -1207943440) (PEEK -1207959474) (PEEK 4194377)))
(PROGN (MODE 77) (COLORS 82 1 0) (POINT 0 0) (PEEK -1207943440))
(PROGN (MODE 4) (MODE 3) (POINT 0 0) (PEEK -1207943440))
(PROGN (MODE 104) (LINE 0 0 15 0) (COLORS 0 0 15) (POINT 3 0) (LIST (PEEK -1207943440) (PEEK 4194377)))
(PROGN (MODE 9) (PEEK 4194377))
--- output
> (PROGN (MODE 4) (POINT 0 0) (POINT 319 199) (POINT 320 0) (POINT -1 0) (LIST (PEEK -1207943440) (PEEK -1207959474) (PEEK 4194377)))
(64 256 10244)
> (PROGN (MODE 77) (COLORS 82 1 0) (POINT 0 0) (PEEK -1207943440))
128
> (PROGN (MODE 4) (MODE 3) (POINT 0 0) (PEEK -1207943440))
1952
> (PROGN (MODE 104) (LINE 0 0 15 0) (COLORS 0 0 15) (POINT 3 0) (LIST (PEEK -1207943440) (PEEK 4194377)))
(-17 20486)
> (PROGN (MODE 9) (PEEK 4194377))
20486
> 

=== bad radii and aspect terms finish at once and leave the adapter alone
--- program
quirnpc
--- input
(PROGN (MODE 6) (CIRCLE 320 100 -1) (ASPECT-RATIO 0 0) (CIRCLE 320 100 0) (CIRCLE 320 100 30) (ASPECT-RATIO 65535 1) (CIRCLE 20 20 32767) (QUOTE DONE))
--- output
> (PROGN (MODE 6) (CIRCLE 320 100 -1) (ASPECT-RATIO 0 0) (CIRCLE 320 100 0) (CIRCLE 320 100 30) (ASPECT-RATIO 65535 1) (CIRCLE 20 20 32767) (QUOTE DONE))
DONE
> 

=== argument checks of the screen and graphics built-ins
--- program
quirnpc
--- input
(SET-CURSOR (QUOTE A) 1)
(SET-CURSOR 1)
(CLEAR 1)
(SET-INVERSE)
(LINE 0 0 1 1.5)
(CIRCLE 1 2)
(MODE 4 4)
(INSERT-LINE)
--- output
> (SET-CURSOR (QUOTE A) 1)
error: bad argument type - A
> (SET-CURSOR 1)
error: too few arguments - (SET-CURSOR 1)
> (CLEAR 1)
error: too many arguments - (1)
> (SET-INVERSE)
error: too few arguments - (SET-INVERSE)
> (LINE 0 0 1 1.5)
error: bad argument type - 1.5
> (CIRCLE 1 2)
error: too few arguments - (CIRCLE 1 2)
> (MODE 4 4)
error: too many arguments - (4)
> (INSERT-LINE)
NIL
> 

=== GET-KEY at the end of piped input answers Ctrl-Z
--- program
quirnpc
--- input
(GET-KEY)
--- output
> (GET-KEY)
26
> 
