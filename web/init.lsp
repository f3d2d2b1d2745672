; init.lsp - read at every start of the program on the web page.
;
; The examples are in the program's directory: load one by name, for
; example (load "queens"); the emulated PC's page also runs the screen and
; graphics examples, (load "screen") and (load "pictures"). A file named
; init.lsp that you upload, or that a program writes, takes this one's
; place from the next start on.
