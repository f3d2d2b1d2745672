#!/usr/bin/env python3
"""Writes the word list rlwrap completes from (rlwrap -a -f FILE quirn): the
name of every symbol a plain session of quirn has (the built-ins, the
special forms, the system variables and keywords), taken from the program
itself, and every name the library's modules export (their top-level
DEFUN and DEFMACRO names that do not begin with %, and the *VARIABLES*
they set), one a line, in lower case, sorted.

usage: make_word_list.py QUIRN LIBRARY_DIR OUTPUT
"""
import pathlib
import re
import subprocess
import sys
import tempfile

# Writes the name of each symbol of the symbol table, one a line. Its
# variables are symbols the session already has (SELF, MACRO), and so are
# the functions it calls, so reading it adds no symbol of its own.
DUMP_PROGRAM = ("(dotimes (self (length *obarray*)) (do ((macro (aref *obarray* self) (cdr macro)))"
                " ((null macro)) (princ (car macro)) (terpri)))\n")
EXPORTED = re.compile(r"^\((?:defun|defmacro)\s+([^\s()%][^\s()]*)|\(setq\s+(\*[^\s()]+\*)", re.M)


def session_names(quirn):
    with tempfile.TemporaryDirectory() as folder:
        dump = pathlib.Path(folder) / "dump.lsp"
        dump.write_text(DUMP_PROGRAM)
        out = subprocess.run([quirn, "--script", str(dump)], cwd=folder, check=True,
                             stdout=subprocess.PIPE).stdout.decode("latin-1")
    return set(out.split())


def library_names(library):
    names = set()
    for source in sorted(pathlib.Path(library).glob("*.lsp")):
        for defined, variable in EXPORTED.findall(source.read_text(encoding="latin-1")):
            names.add(defined or variable)
    return names


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    quirn, library, output = sys.argv[1:]
    words = sorted({name.lower() for name in session_names(quirn) | library_names(library)})
    pathlib.Path(output).write_text("".join(word + "\n" for word in words))


if __name__ == "__main__":
    main()
