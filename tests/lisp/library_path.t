# LOAD's library path: a name LOAD cannot open in the current folder is
# looked for in QUIRN_PATH's folders, then the installed library, then the
# build's library folder; a name with a folder part is not searched.

=== The current folder comes first, then the library folder; a symbol's name is matched ignoring case there too
--- file sort.lsp
(setq which 'here)
--- input
(load "sort")
(list which (boundp 'sort))
(load 'format)
(format nil "~A" which)
--- output

--- output
> (load "sort")
; loading "sort.lsp"
T
> (list which (boundp 'sort))
(HERE NIL)
> (load 'format)
; loading "FORMAT.lsp"
T
> (format nil "~A" which)
"HERE"
> 

=== QUIRN_PATH's folders are searched in order, empty elements skipped, before the library folder (the web build's programs see no environment variables)
--- native-only
--- env
QUIRN_PATH=::first::second:
--- file first/both.lsp
(setq from 'first)
--- file second/both.lsp
(setq from 'second)
--- file second/only.lsp
(setq only 'second)
--- file second/sort.lsp
(setq sort 'mine)
--- input
(load "both")
from
(load "only")
only
(load "sort")
sort
--- output

--- output
> (load "both")
; loading "both.lsp"
T
> from
FIRST
> (load "only")
; loading "only.lsp"
T
> only
SECOND
> (load "sort")
; loading "sort.lsp"
T
> sort
MINE
> 

=== A name with a folder part is opened as named, and a name found nowhere fails as before
--- native-only
--- env
QUIRN_PATH=lib
--- file lib/extra.lsp
(setq extra t)
--- input
(load "sub/sort")
(load "lib/extra")
extra
(load "nosuch")
(load "nosuch" nil)
--- output

--- output
> (load "sub/sort")
; loading "sub/sort.lsp"
NIL
> (load "lib/extra")
; loading "lib/extra.lsp"
T
> extra
T
> (load "nosuch")
; loading "nosuch.lsp"
NIL
> (load "nosuch" nil)
NIL
> 
