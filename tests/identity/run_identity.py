#!/usr/bin/env python3
"""The identity check: every benchmark program of bench/, its workload cut
down to test size, piped into quirn with a memory report, a printed object,
printed addresses and a collection added at the end, once as it is and once
with *GC-FLAG* set so that every collection reports its line. The whole
console output of each run is reduced to an MD5 digest and compared with
the digest recorded here.

Every observable the dialogue has (values, error messages, MEM figures, the
collector's lines and the addresses nodes print with) depends on the same
allocations happening in the same order and each collection freeing the
same nodes. A change meant only to make quirn faster must leave all of them
as they were: this test fails if any digest moves. A change that alters an
observable on purpose records the new digests (--print shows them).

    run_identity.py --quirn build/quirn          # check
    run_identity.py --quirn build/quirn --print  # show the current digests
"""
import argparse
import hashlib
import os
import subprocess
import sys

BENCH_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                         "..", "..", "bench")
TIMEOUT_SECONDS = 120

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

# The digest of each run's output, recorded from the build before the
# collector's marker was changed: (program, with *GC-FLAG*) -> MD5.
EXPECTED = {
    ("fib", False): "8de218f8ee7cc8ac4ed21024f2e42cdc",
    ("fib", True): "7fd89e3d11c7cb4781981a1f1a09d3ba",
    ("tak", False): "e719f816ac34752d4eae119a8b14eabf",
    ("tak", True): "6f1f32c59e1cd334685a9d343463c8bf",
    ("ctak", False): "2d827ee397fd00d08bd9e86b50418680",
    ("ctak", True): "7309471b07de9742c44081976fe2b6b1",
    ("prog_loop", False): "eef24d8b6c2da54321cdb9f07dba4a28",
    ("prog_loop", True): "7748df83336b8942b3c59a609a9801e6",
    ("lists", False): "e57e40b56678164fd35fe1e431d09be8",
    ("lists", True): "8b776ce6b86c7d976e6abca5707ffca3",
    ("mapcar_assoc", False): "c9c9d9d52d605c821d57b1abb22913b3",
    ("mapcar_assoc", True): "9fa2b5c43e721b54d15f4fc28537f8e8",
    ("deriv", False): "4f9ad514b74336a0bc1d62ed754e63ba",
    ("deriv", True): "f10bc8f04151d2579ed8f0c9bd273903",
    ("proplists", False): "29c585b072d037431feed6d502b96beb",
    ("proplists", True): "b65d18e1f3de61e6ce5dcb754bfac736",
    ("strings", False): "416ed8137da59bae8096cc506c4c7683",
    ("strings", True): "efa5bb4e36643a5a69291aea1111ec7b",
    ("sends", False): "7735d2a9379b052870c0ca1846d0f7d0",
    ("sends", True): "94c0e1d1a6e247a1b19d7d8dccc2bca0",
    ("gc_live", False): "fa944bca1dd623b9a75bb9f364b0148e",
    ("gc_live", True): "f1e76f657e6fd3c9039527cdb1fc95ea",
    ("console_output", False): "d04d5513cec280a5842be807a2cbdf54",
    ("console_output", True): "6a99bca52b0732d33dee227b8f1e3685",
}


def program_input(name, gc_flag):
    with open(os.path.join(BENCH_DIR, name + ".lsp"), encoding="latin-1") as f:
        text = f.read()
    for old, new in WORKLOADS[name]:
        if text.count(old) != 1:
            sys.exit(f"{name}.lsp: {old!r} is not there exactly once")
        text = text.replace(old, new)
    return (GC_FLAG_ON if gc_flag else "") + text + "\n" + EPILOGUE


def output_digest(quirn, name, gc_flag):
    run = subprocess.run([quirn], input=program_input(name, gc_flag).encode("latin-1"),
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         timeout=TIMEOUT_SECONDS, check=False)
    return hashlib.md5(run.stdout).hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quirn", default="build/quirn")
    parser.add_argument("--print", action="store_true",
                        help="print the digests as a table for EXPECTED")
    parser.add_argument("--show", metavar="PROGRAM",
                        help="print the input for PROGRAM and stop")
    options = parser.parse_args()
    if options.show:
        sys.stdout.write(program_input(options.show, False))
        return 0
    failures = 0
    for name in WORKLOADS:
        for gc_flag in (False, True):
            digest = output_digest(options.quirn, name, gc_flag)
            if options.print:
                print(f'    ("{name}", {gc_flag}): "{digest}",')
                continue
            expected = EXPECTED.get((name, gc_flag))
            if digest != expected:
                failures += 1
                flag = " with *GC-FLAG*" if gc_flag else ""
                print(f"{name}{flag}: output digest {digest}, expected {expected}")
    if failures:
        print(f"{failures} run(s) changed an observable; "
              "--show PROGRAM prints a run's input")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
