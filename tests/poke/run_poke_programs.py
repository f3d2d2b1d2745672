#!/usr/bin/env python3
"""Random programs that POKE into the nodes of their own values and then use
them. Each program makes a value of every type (fixnum, flonum, string,
symbol, list, array, class and instance, output and input file, built-in,
closure), then takes random steps: a word POKEd at a random byte of one of
those nodes (the type byte, the flag byte or a byte of either 32-bit field;
with a random number, a type code, a small handle number, half of another
node's address or a word of another node) or now and then anywhere among
the interpreter's own first nodes (built-ins, symbols), or a use of a value
(printing, arithmetic, AREF and SETF, string built-ins, message sends, list
and file built-ins, evaluation, a collection). Errors are expected; what
must never happen is a fault: every run has to end with status 0 and
nothing on standard error (no sanitizer report, no failed check). A poked
built-in may name any entry point, EXIT and DOS included: DOS runs
/bin/true here.

Program N of seed S is always the same program: run with --count 1 --first N
to see one again (--show prints it)."""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

TIMEOUT_SECONDS = 60

# The values every program makes, by variable.
PRELUDE = """(setq v0 12345)
(setq v1 2.5)
(setq v2 (strcat "hel" "lo"))
(setq v3 (make-symbol "SYM"))
(putprop v3 7 'p)
(setq v4 (list 1 "two" 'three (list 4 5)))
(setq v5 (make-array 6))
(setf (aref v5 1) v4)
(setq v6 (class :new '(x y)))
(v6 :answer :isnew '(a) '((setq x a) self))
(v6 :answer :get '() '(x))
(setq v7 (v6 :new "seven"))
(setq v8 (openo "out.txt"))
(setq v9 (openi "in.txt"))
(setq v10 car)
(setq v11 (function (lambda (a b) (list b a))))
(setq v12 (cons v2 v5))
(setq v13 'atom)
"""
VARIABLES = ["v%d" % i for i in range(14)]
# Variables a step may assign: not the files, which the output steps write
# to (printing a list into a character queue that it contains never ends).
ASSIGNED = [v for v in VARIABLES if v not in ("v8", "v9")]
INPUT_FILE = "(1 2 3) hello \"text\"\n"


def some_value(rng):
    return rng.choice(VARIABLES)


def some_node(rng):
    """An expression for a node to poke: a value or a node inside one."""
    v = some_value(rng)
    return rng.choice([v, v, v, "(car %s)" % v, "(cdr %s)" % v, "(aref %s 1)" % v])


def some_word(rng, offset):
    other = some_node(rng)
    choices = [
        lambda: str(rng.randint(-32768, 32767)),
        lambda: str(rng.randint(0, 24)),
        lambda: "(/ (address-of %s) 65536)" % other,
        lambda: "(logand (address-of %s) 65535)" % other,
        lambda: "(peek (+ (address-of %s) %d))" % (other, offset),
    ]
    if offset == 0:
        choices.append(lambda: str(rng.randint(0, 12) | rng.choice([0, 0, 256, 512, 768])))
    return rng.choice(choices)()


# The interpreter's own first nodes: the bytes of the first node segment.
FIRST_SEGMENT = 0x1000
OWN_NODE_BYTES = 0x5000


def poke_step(rng):
    offset = rng.choice([0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 8, 9])
    if rng.random() < 0.15:
        address = (FIRST_SEGMENT << 16) + rng.randint(0, OWN_NODE_BYTES)
        return "(poke %d %s)" % (address, some_word(rng, offset))
    return "(poke (+ (address-of %s) %d) %s)" % (some_node(rng), offset, some_word(rng, offset))


USES = [
    "(print {v})", "(prin1 {v})", "(princ {v})", "(type-of {v})", "(flatsize {v})",
    "(+ {v} 1)", "(* {v} 2.5)", "(- {v})", "(< {v} 3)", "(truncate {v})",
    "(aref {v} {i})", "(setf (aref {v} {i}) {w})", "(make-array {i})",
    "(strcat {v} \"x\")", "(substr {v} 2 2)", "(char {v} 1)", "(length {v})", "(string 65)",
    "({v} :get)", "({v} :show)", "({v} :class)", "(v6 :new {w})", "({v} :new 1)",
    "(car {v})", "(cdr {v})", "(setf (car {v}) {w})", "(rplacd {v} {w})", "(nconc {v} (list 1))",
    "(get {v} 'p)", "(putprop {v} {w} 'q)", "(remprop {v} 'p)", "(symbol-name {v})",
    "(symbol-value {v})", "(set {v} {w})",
    "(read-char {v})", "(peek-char nil {v})", "(read-line {v})", "(read {v})", "(write-char 65 {v})",
    "(print {w} v8)", "(close {v})",
    "(equal {v} {w})", "(eql {v} {w})", "(eval {v})", "(funcall {v} 1 2)", "(apply {v} (list {w} 2))",
    "(reverse {v})", "(last {v})", "(assoc 1 {v})", "(nth 1 {v})", "(member 1 {v})",
    "(subst 1 2 {v})", "(mapcar (function list) {v})", "(append {v} {w})",
    "(gc)", "(mem)", "(dotimes (i 300) (cons i i))", "(setq {n} {w})", "(setq {n} (cons {v} {w}))",
]


def use_step(rng):
    return rng.choice(USES).format(v=some_value(rng), w=some_value(rng), n=rng.choice(ASSIGNED),
                                   i=rng.randint(-2, 7))


def program(seed, number):
    rng = random.Random("%d:%d" % (seed, number))
    steps = [poke_step(rng) if rng.random() < 0.5 else use_step(rng) for _ in range(rng.randint(10, 40))]
    return PRELUDE + "\n".join(steps) + "\n(gc)\n"


def run(quirn, text):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "in.txt"), "w") as f:
            f.write(INPUT_FILE)
        try:
            # The output is not looked at (a program may print without end).
            proc = subprocess.run([quirn], cwd=folder, input=text.encode(), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, env=dict(os.environ, COMSPEC="/bin/true"),
                                  timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            return "no end within %d seconds" % TIMEOUT_SECONDS
    if proc.returncode != 0 or proc.stderr:
        return "status %d, errors %r" % (proc.returncode, proc.stderr[-2000:])
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--quirn", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--first", type=int, default=0)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--show", action="store_true", help="print the programs instead of running them")
    args = parser.parse_args()
    numbers = range(args.first, args.first + args.count)
    if args.show:
        for n in numbers:
            print(program(args.seed, n))
        return 0
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = {pool.submit(run, args.quirn, program(args.seed, n)): n for n in numbers}
        for done in concurrent.futures.as_completed(runs):
            problem = done.result()
            if problem:
                failed += 1
                n = runs[done]
                print("program %d of seed %d: %s\n%s" % (n, args.seed, problem, program(args.seed, n)))
    print("%d of %d programs ended soundly" % (args.count - failed, args.count))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
