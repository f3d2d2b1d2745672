#!/usr/bin/env python3
"""Checks run_manual_examples.py on small manuals: good examples pass, and a
stale example or a block it cannot parse fails with the manual's line."""
import argparse
import os
import subprocess
import sys
import tempfile

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_manual_examples.py")
F = "```"

# (name, manual text, expected exit status, text the report must hold[,
# further arguments of the runner])
CASES = [
    ("a passing example", "text\n\n%squirn\n> (+ 1 2)\n3\n%s\n" % (F, F), 0, "1 passed, 0 failed"),
    ("a stale example names its line",
     "one\ntwo\n%squirn\n> (+ 1 2)\n4\n%s\n" % (F, F), 1, "FAIL manual line 3 (quirn)"),
    ("a quirnpc example with files and arguments",
     "%slisp file=a.lsp\n(setq x 5)\n%s\n%squirnpc\n$ quirnpc -v a.lsp\n"
     "QUIRN version 1.7, a Lisp with objects for the PC, rebuilt for Linux\n"
     "; loading \"a.lsp\"\n5\n> (* x 2)\n10\n%s\n" % (F, F, F, F), 0, "1 passed, 0 failed"),
    ("a script reading a file block, its error shown among the output",
     "%slisp file=s.lsp\n(print (read-line))\n(print nope)\n%s\n%slisp file=in.txt\nhello\n%s\n"
     "%squirn\n$ quirn --script s.lsp < in.txt\n\"hello\"\ns.lsp:2: error: unbound variable - NOPE\n%s\n"
     % (F, F, F, F, F, F), 0, "1 passed, 0 failed"),
    ("standard input from a file block that is not there",
     "%squirn\n$ quirn --script s.lsp < in.txt\n%s\n" % (F, F), 1, "manual line 2: no file block in.txt"),
    ("an unclosed block", "%squirn\n> (+ 1 2)\n3\n" % F, 1, "manual line 1: the block is never closed"),
    ("an unknown word", "\n%squirn gc\n> 1\n1\n%s\n" % (F, F), 1, "manual line 2: unknown word 'gc'"),
    ("an unknown program", "%squirnx\n> 1\n1\n%s\n" % (F, F), 1, "manual line 1: unknown program 'quirnx'"),
    ("no input line", "%squirn\n3\n%s\n" % (F, F), 1, "manual line 1: the example has no input line"),
    ("a command line for the other program",
     "%squirn\n$ quirnpc\n> 1\n1\n%s\n" % (F, F), 1, "manual line 2: the command line must run quirn"),
    ("a file block with no example after it",
     "%squirn\n> 1\n1\n%s\n%slisp file=x.lsp\n1\n%s\n" % (F, F, F, F), 1, "no example after it"),
    ("other blocks are not examples", "%slisp\n(+ 1 2)\n%s\n%s\nquirn\n%s\n" % (F, F, F, F), 1, "0 passed"),
    ("the index must lead to every built-in",
     "## Index\n\n[`CAR`](#fn-car) [`CDR`](#index)\n\n%squirn\n> 1\n1\n%s\n" % (F, F), 1,
     "the index has no entry for: *", ["--check-index"]),
    ("a link that leads nowhere", "<a id=\"here\"></a>[a](#here) [b](#index) [c](#nowhere)\n# Index\n"
     "%squirn\n> 1\n1\n%s\n" % (F, F), 1, "links lead nowhere: #nowhere\n", ["--check-index"]),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quirn", required=True)
    parser.add_argument("--quirnpc", required=True)
    opts = parser.parse_args()
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        manual = os.path.join(folder, "manual.md")
        for name, text, status, report, *extra in CASES:
            with open(manual, "w", encoding="utf-8") as f:
                f.write(text)
            proc = subprocess.run([sys.executable, RUNNER, "--quirn", opts.quirn, "--quirnpc", opts.quirnpc,
                                   manual] + (extra[0] if extra else []), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
            out = proc.stdout.decode("utf-8", "replace")
            if proc.returncode != status or report not in out:
                failures += 1
                print("FAIL %s: status %d, expected %d; output:\n%s" % (name, proc.returncode, status, out))
    print("%d of %d cases passed" % (len(CASES) - failures, len(CASES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
