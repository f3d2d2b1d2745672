#!/usr/bin/env python3
"""Runs the same inputs through two quirn programs and compares their whole
console output and exit status: the check that a build which evaluates
differently inside (a change to the evaluator, a cache of lookups) shows
nothing different from the build before it.

The inputs are every `--- input` section of tests/lisp/*.t (run in an empty
folder, so a case that needs its files fails alike in both), the saved
fuzzing inputs of tests/fuzz/regressions, and random programs built to
reach what a kept lookup of a variable reference could get wrong: local
bindings that shadow global functions and variables, functions redefined
while their callers loop, closures whose Environment the program changes
with RPLACA and RPLACD (the symbol a binding pair binds, the pairs of a
frame, the frames of an Environment) while code in that Environment runs,
*EVALHOOK*, POKE into binding pairs, and collections. Program N of seed S
is always the same program (--show N prints it).

    differential.py --plain OLD/quirn --other build/quirn
"""
import argparse
import concurrent.futures
import glob
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TIMEOUT_SECONDS = 60

# Names the random programs use: globals that are functions, globals that
# are variables, and the parameters and locals, some of which take a
# global's name to shadow it.
FUNCTIONS = ["f1", "f2", "f3"]
GLOBALS = ["g1", "g2"]
LOCALS = ["a", "b", "c", "f1", "g1"]


def load_transcript_inputs():
    sys.path.insert(0, os.path.join(ROOT, "tests", "lisp"))
    import run_transcripts as module
    inputs = []
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "lisp", "*.t"))):
        for case in module.parse_cases(path):
            sections = {s["kind"]: s for s in case["sections"]}
            program = "\n".join(sections["program"]["lines"]).strip() if "program" in sections else "quirn"
            if "input" in sections and program == "quirn":
                text = module.section_bytes(sections["input"]).decode("latin-1")
                inputs.append(("%s: %s" % (os.path.basename(path), case["name"]), text))
    return inputs


def regression_inputs():
    inputs = []
    for path in sorted(glob.glob(os.path.join(HERE, "regressions", "*"))):
        with open(path, encoding="latin-1") as f:
            inputs.append((os.path.relpath(path, ROOT), f.read()))
    return inputs


def expression(rng, depth, names):
    """A random expression over the names in scope."""
    if depth <= 0 or rng.random() < 0.3:
        return rng.choice(names + ["1", "2", "(f1 1 2)", "'q" if rng.random() < 0.1 else "3"])
    kind = rng.randrange(9)
    sub = lambda: expression(rng, depth - 1, names)
    if kind == 0:
        return "(%s %s %s)" % (rng.choice(FUNCTIONS), sub(), sub())
    if kind == 1:
        return "(cons %s %s)" % (sub(), sub())
    if kind == 2:
        var = rng.choice(LOCALS)
        return "(let ((%s %s)) %s %s)" % (var, sub(), expression(rng, depth - 1, names + [var]),
                                          expression(rng, depth - 1, names + [var]))
    if kind == 3:
        return "(setq %s %s)" % (rng.choice(names if names else GLOBALS), sub())
    if kind == 4:
        var = rng.choice(LOCALS)
        return "(dotimes (%s 3) %s)" % (var, expression(rng, depth - 1, names + [var]))
    if kind == 5:
        return "(if %s %s %s)" % (sub(), sub(), sub())
    if kind == 6:
        var = rng.choice(LOCALS)
        inner = names + [var]
        return "(let ((%s %s)) (setq k (function (lambda () %s))) (dotimes (i 3) (print (list %s %s)) %s) %s)" % (
            var, sub(), expression(rng, depth - 1, inner), var, expression(rng, depth - 1, inner),
            closure_change(rng), var)
    if kind == 7:
        return "(mapcar (function (lambda (%s) %s)) (list 1 2))" % (
            rng.choice(LOCALS), sub())
    return "(list %s %s)" % (sub(), sub())


def closure_change(rng):
    """A change to the Environment of the closure in k: its first pair made to
    bind another symbol or a new value, a pair added to or dropped from its
    first frame, a frame added or dropped."""
    return rng.choice([
        "(if (car (cdr k)) (rplaca (car (car (cdr k))) '%s))" % rng.choice(LOCALS + GLOBALS),
        "(if (car (cdr k)) (rplacd (car (car (cdr k))) 7))",
        "(if (cdr k) (rplaca (cdr k) (cons (cons '%s 5) (car (cdr k)))))" % rng.choice(LOCALS + GLOBALS),
        "(if (car (cdr k)) (rplaca (cdr k) (cdr (car (cdr k)))))",
        "(if (cdr k) (rplacd (cdr k) (cons (list (cons '%s 9)) (cdr (cdr k)))))" % rng.choice(LOCALS),
        "(if (car (cdr k)) (poke (address-of (car (car (cdr k)))) 0))",
        "(funcall k)",
    ])


def definition(rng, name):
    params = rng.sample(LOCALS, 2)
    body = " ".join(expression(rng, 3, params + GLOBALS) for _ in range(2))
    return "(defun %s (%s &optional %s) %s)" % (name, " ".join(params), rng.choice(["d", "e"]), body)


def program(seed, number):
    rng = random.Random(seed * 1000003 + number)
    lines = ["(setq g1 1 g2 2 k nil)"]
    lines += [definition(rng, name) for name in FUNCTIONS]
    for _ in range(rng.randrange(6, 14)):
        step = rng.randrange(6)
        if step == 0:
            lines.append(definition(rng, rng.choice(FUNCTIONS)))
        elif step == 1:
            lines.append("(gc)")
        elif step == 2:
            lines.append("(let ((*evalhook* (function (lambda (f e) (evalhook f *evalhook* nil e))))) %s)"
                         % expression(rng, 2, GLOBALS))
        else:
            lines.append("(print (errset %s))" % expression(rng, 4, GLOBALS))
    # One form to a line would pass the console's line length.
    return "\n".join(lines).replace(" (", "\n (") + "\n"


def run(quirn, text):
    with tempfile.TemporaryDirectory() as folder:
        try:
            done = subprocess.run([quirn], input=text.encode("latin-1"), cwd=folder,
                                  capture_output=True, timeout=TIMEOUT_SECONDS)
            return done.returncode, done.stdout
        except subprocess.TimeoutExpired:
            return "timeout", b""


def compare(plain, other, name, text):
    a, b = run(plain, text), run(other, text)
    return None if a == b else name


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--plain", required=True)
    parser.add_argument("--other", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=500, help="random programs")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--show", type=int, help="print random program N instead")
    args = parser.parse_args()
    if args.show is not None:
        sys.stdout.write(program(args.seed, args.show))
        return 0
    plain, other = os.path.abspath(args.plain), os.path.abspath(args.other)
    inputs = load_transcript_inputs() + regression_inputs()
    inputs += [("random program %d" % n, program(args.seed, n)) for n in range(args.count)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        differing = [d for d in pool.map(lambda i: compare(plain, other, *i), inputs) if d]
    for name in differing:
        print("differs:", name)
    print("%d inputs, %d differ" % (len(inputs), len(differing)))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
