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
initialization error" and status 1. Needs a build with QUIRN_ALLOC_FAULTS."""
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
TIMEOUT_SECONDS = 60
JOBS = min(8, os.cpu_count() or 1)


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


def problem_of(proc, startup_requests, refused, lasting):
    """None for a sound run, else what went wrong."""
    ending = ENDED if lasting else DONE
    if proc.returncode == 0 and proc.stderr == b"" and proc.stdout.endswith(ending):
        return None
    if (refused <= startup_requests and proc.returncode == 1 and proc.stderr == b""
            and b"fatal initialization error\n" in proc.stdout):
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
    total = 0
    seen = set()
    for program in opts.programs:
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
                problem = problem_of(proc, startup, refused, lasting)
                if problem:
                    failures += 1
                    print("FAIL %s, request %d%s refused: %s"
                          % (os.path.basename(program), refused, " and later" if lasting else "", problem))
        print("%s: %d requests, each refused alone and with all later ones" % (os.path.basename(program), requests))
    print("%d injection points, %d runs failed; messages seen: %s"
          % (total, failures, ", ".join(sorted(seen))))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
