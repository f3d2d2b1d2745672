#!/usr/bin/env python3
"""The identity check: every benchmark program of bench/, its workload cut
down to test size, piped into quirn with a memory report, a printed object,
printed addresses and a collection added at the end, once as it is and once
with *GC-FLAG* set so that every collection reports its line. The whole
console output of each run, and its exit status 0, are compared with the
output recorded in outputs/; a run that differs shows the difference.

Every observable the dialogue has (values, error messages, MEM figures, the
collector's lines and the addresses nodes print with) depends on the same
allocations happening in the same order and each collection freeing the
same nodes. A change meant only to make quirn faster must leave all of them
as they were: this test fails if any output moves. A change that alters an
observable on purpose records the new outputs (--record; refused where CI
is set, since a check must not write what it compares with).

A line longer than LONG_LINE characters (a big structure's printed value)
is recorded as its length and MD5 digest, so that the records stay small
and still hold every byte to account.

    run_identity.py --quirn build/quirn           # check
    run_identity.py --quirn build/quirn --record  # record the current outputs
"""
import argparse
import difflib
import hashlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BENCH_DIR = os.path.join(HERE, "..", "..", "bench")
RECORDS_DIR = os.path.join(HERE, "outputs")
TIMEOUT_SECONDS = 120
LONG_LINE = 200
# Lines of a difference shown; the rest is counted.
DIFF_LINES = 60

# Each program with the edits that cut its workload down: (text in the
# program, text that replaces it), each expected exactly once.
WORKLOADS = {
    "fib": [("(fib 27)", "(fib 20)")],
    "tak": [("(tak 24 16 8)", "(tak 18 12 6)")],
    "ctak": [("(ctak 22 14 7)", "(ctak 18 12 6)")],
    "prog_loop": [("1000000", "20000")],
    "lists": [("(run 300 10000)", "(run 10 2000)")],
    "mapcar_assoc": [("(count-up 1000)", "(count-up 500)"),
                     ("(dotimes (round 100)", "(dotimes (round 3)")],
    "deriv": [("(run 10000)", "(run 1000)")],
    "proplists": [("(dotimes (i 500)", "(dotimes (i 50)")],
    "strings": [("(dotimes (round 4)", "(dotimes (round 1)")],
    "sends": [("(RUN-SENDS 200)", "(RUN-SENDS 20)")],
    "gc_live": [("(make-tree 65536 0)", "(make-tree 16384 0)"),
                ("(churn 100 10000)", "(churn 20 5000)")],
    "console_output": [("(dotimes (i 10000)", "(dotimes (i 50)")],
}

# Forms typed after the program: the memory report, an object and a cons
# printed with their addresses, a built-in's address, a collection, and the
# report again.
EPILOGUE = """(mem)
(setq identity-class (class :new '(a b)))
(identity-class :new)
(list (address-of (cons 1 2)) (address-of identity-class))
car
(gc)
(mem)
"""

GC_FLAG_ON = "(setq *gc-flag* t)\n"

def program_input(name, gc_flag):
    with open(os.path.join(BENCH_DIR, name + ".lsp"), encoding="latin-1") as f:
        text = f.read()
    for old, new in WORKLOADS[name]:
        if text.count(old) != 1:
            sys.exit(f"{name}.lsp: {old!r} is not there exactly once")
        text = text.replace(old, new)
    return (GC_FLAG_ON if gc_flag else "") + text + "\n" + EPILOGUE


def record_text(output):
    """The output as it is recorded: text, each long line as its digest."""
    lines = output.decode("latin-1").split("\n")
    return "\n".join(line if len(line) <= LONG_LINE else
                     "<a line of %d characters, MD5 %s>" % (len(line), hashlib.md5(line.encode("latin-1")).hexdigest())
                     for line in lines)


def record_path(name, gc_flag):
    return os.path.join(RECORDS_DIR, name + (".gc-flag" if gc_flag else "") + ".out")


def run_program(quirn, name, gc_flag):
    """The recorded form of a run's output, and its exit status."""
    run = subprocess.run([quirn], input=program_input(name, gc_flag).encode("latin-1"),
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         timeout=TIMEOUT_SECONDS, check=False)
    return record_text(run.stdout), run.returncode


def difference(recorded, actual):
    diff = list(difflib.unified_diff(recorded.splitlines(True), actual.splitlines(True),
                                     "recorded", "now"))
    shown = "".join(diff[:DIFF_LINES])
    if len(diff) > DIFF_LINES:
        shown += "... and %d more lines of difference\n" % (len(diff) - DIFF_LINES)
    return shown


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quirn", default="build/quirn")
    parser.add_argument("--record", action="store_true",
                        help="write the current outputs as the recorded ones")
    parser.add_argument("--show", metavar="PROGRAM",
                        help="print the input for PROGRAM and stop")
    options = parser.parse_args()
    if options.show:
        sys.stdout.write(program_input(options.show, False))
        return 0
    if options.record and os.environ.get("CI"):
        sys.exit("--record is refused where CI is set")
    failures = 0
    for name in WORKLOADS:
        for gc_flag in (False, True):
            output, status = run_program(options.quirn, name, gc_flag)
            path = record_path(name, gc_flag)
            if options.record:
                with open(path, "w", encoding="latin-1", newline="\n") as f:
                    f.write(output)
                continue
            with open(path, encoding="latin-1", newline="\n") as f:
                recorded = f.read()
            flag = " with *GC-FLAG*" if gc_flag else ""
            if status != 0:
                failures += 1
                print(f"{name}{flag}: exit status {status}, expected 0")
            if output != recorded:
                failures += 1
                print(f"{name}{flag}: the output differs from {os.path.relpath(path)}:\n"
                      + difference(recorded, output))
    if failures:
        print(f"{failures} run(s) changed an observable; "
              "--show PROGRAM prints a run's input")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
