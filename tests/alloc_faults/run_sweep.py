#!/usr/bin/env python3
"""Refuses host memory requests at every point of a set of programs. Every
program of this folder is first run with no refusal, which counts its
requests (string space, element blocks, the owned-block table, node
segments, file buffers, the mark stack); then twice for every N from 1 to
that count: with the Nth request alone refused (a passing shortage), and
with every request from the Nth on refused (no memory left). A run must end
as a sound session does: status 0 and nothing on standard error (so no
sanitizer report and no leak), with the input read to its end; after a
passing shortage the program's last expression must also be answered. A
refusal while the interpreter starts may instead end the run with "fatal
initialization error" and status 1.

The refusals must also be felt: with every request refused from the first
the interpreter cannot start, and each program's sweep must show, in one
run or another, every line that SHOWN_WHEN_REFUSED lists for it. Needs a
build with QUIRN_ALLOC_FAULTS."""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

# The last expression of every run and what it prints; the final prompt
# alone shows that the input was read to its end.
LAST = b"(+ 1 2)\n"
DONE = b"> (+ 1 2)\n3\n> \n"
ENDED = b"> \n"
FATAL_START = b"fatal initialization error\n"
TIMEOUT_SECONDS = 60
JOBS = min(8, os.cpu_count() or 1)

# Lines of output (an error message, or an input and its answer) that each
# program's sweep must show at least once: what its refused requests do.
SHOWN_WHEN_REFUSED = {
    "blocks.lsp": ['error: insufficient string space - (STRCAT "a" "b")',
                   "error: insufficient vector space - (MAKE-ARRAY 3)"],
    "files.lsp": ['> (setq f (openo "out.txt"))\nNIL', '> (setq f (openi "out.txt"))\nNIL',
                  '> (transcript "log.txt")\nNIL', "error: insufficient string space - (READ F)"],
    "objects.lsp": ["error: insufficient vector space - (CLASS :NEW (QUOTE (X Y)) (QUOTE (SHARED)))",
                    "error: insufficient vector space - (SUB :NEW I 1)"],
    "strings.lsp": ['error: insufficient string space - (STRCAT "abc" "def" "ghi")',
                    "error: insufficient string space - (SUBSTR S 2 3)",
                    'error: insufficient string space - (STRCAT X "0123456789")'],
    "symbols.lsp": ["error: insufficient string space - (GENSYM)",
                    'error: insufficient string space - (INTERN "A-FRESH-SYMBOL")',
                    'error: insufficient string space - (MAKE-SYMBOL "UNINTERNED")',
                    "error: insufficient string space - (READ)"],
    "tokens.lsp": ["error: insufficient string space", "error: insufficient string space - (READ-LINE)"],
    "vectors.lsp": ["error: insufficient vector space - (MAKE-ARRAY 100)",
                    "error: insufficient vector space - (MAKE-ARRAY I)",
                    "error: insufficient vector space - (MAKE-ARRAY 16000)",
                    "error: insufficient node space"],
}


def run(quirn, keys, refused):
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, QUIRN_FAIL_ALLOCATION=str(refused))
        return subprocess.run([quirn], cwd=folder, env=env, input=keys, capture_output=True,
                              timeout=TIMEOUT_SECONDS)


def count_requests(quirn, keys):
    proc = run(quirn, keys, 0)
    found = re.fullmatch(rb"host requests: (\d+)\n", proc.stderr)
    if proc.returncode != 0 or not found or not proc.stdout.endswith(DONE):
        sys.exit("the run without refusals failed: status %d, errors %r"
                 % (proc.returncode, proc.stderr[-500:]))
    return int(found.group(1))


def fatal_start(proc):
    return proc.returncode == 1 and proc.stderr == b"" and FATAL_START in proc.stdout


def lines_shown(out, lines):
    """Those of `lines` that the output holds as whole lines."""
    text = "\n" + out.decode("latin-1")
    return {line for line in lines if "\n%s\n" % line in text}


def problem_of(proc, startup_requests, refused, lasting):
    """None for a sound run, else what went wrong."""
    ending = ENDED if lasting else DONE
    if proc.returncode == 0 and proc.stderr == b"" and proc.stdout.endswith(ending):
        return None
    if refused <= startup_requests and fatal_start(proc):
        return None
    return "status %d, errors %r, output ends %r" % (proc.returncode, proc.stderr[-800:],
                                                    proc.stdout[-300:])


def messages_of(out):
    return set(m.decode() for m in re.findall(rb"error: (insufficient [a-z]+ space)", out))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quirn", required=True)
    parser.add_argument("programs", nargs="+")
    opts = parser.parse_args()
    opts.quirn = os.path.abspath(opts.quirn)
    startup = count_requests(opts.quirn, LAST)
    failures = 0
    if not fatal_start(run(opts.quirn, LAST, "1+")):
        failures += 1
        print("FAIL the interpreter started with every host request refused")
    total = 0
    seen = set()
    for program in opts.programs:
        name = os.path.basename(program)
        wanted = SHOWN_WHEN_REFUSED.get(name)
        if not wanted:
            sys.exit("%s: SHOWN_WHEN_REFUSED lists nothing for it" % name)
        shown = set()
        with open(program, "rb") as f:
            keys = f.read() + LAST
        requests = count_requests(opts.quirn, keys)
        total += requests
        cases = [(n, lasting) for n in range(1, requests + 1) for lasting in (False, True)]
        with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
            runs = pool.map(lambda c: (c, run(opts.quirn, keys, "%d%s" % (c[0], "+" if c[1] else ""))),
                            cases)
            for (refused, lasting), proc in runs:
                seen |= messages_of(proc.stdout)
                shown |= lines_shown(proc.stdout, wanted)
                problem = problem_of(proc, startup, refused, lasting)
                if problem:
                    failures += 1
                    print("FAIL %s, request %d%s refused: %s"
                          % (name, refused, " and later" if lasting else "", problem))
        for line in wanted:
            if line not in shown:
                failures += 1
                print("FAIL %s: no refusal showed %r" % (name, line))
        print("%s: %d requests, each refused alone and with all later ones" % (name, requests))
    print("%d injection points, %d checks failed; messages seen: %s"
          % (total, failures, ", ".join(sorted(seen))))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
