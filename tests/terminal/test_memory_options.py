"""The memory options. --stack=N: a recursion as deep as its EvalStack
allows runs on any stack the shell gave the process, and every recursion
deeper than that, whatever recurses, ends in "evaulation stack overflow",
never in a signal. --grow=proportional: the same program prints the same
results with far fewer collections. Not in the GC-stress build, where every
allocation collects."""
import os
import re
import resource
import subprocess
import sys

from harness import WAIT_SECONDS, check, child_env, run_cases

SMALL_STACK = 256 * 1024
OVERFLOW = b"error: evaulation stack overflow\n"
ANSWERED = b"> (+ 1 2)\n3\n> \n"
RECURSION = b"(defun f (n) (if (= n 0) 0 (+ 1 (f (- n 1)))))\n"
# AddressSanitizer's note that it leaves the frames of a non-local exit
# taken more than 64 MB deep to the program (whose jumps clear them): the
# sanitizer build writes it once, and nothing else may follow.
SANITIZER_DEEP_JUMP_NOTE = re.compile(
    rb"==\d+==WARNING: ASan is ignoring requested __asan_handle_no_return: [^\n]*\n"
    rb"False positive error reports may follow\n"
    rb"For details see https://github.com/google/sanitizers/issues/189\n")


def small_stack():
    resource.setrlimit(resource.RLIMIT_STACK, (SMALL_STACK, SMALL_STACK))


def run(opts, folder, args, keys, program=None):
    proc = subprocess.run([program or opts.quirn] + args, cwd=folder, env=child_env(), input=keys,
                          capture_output=True, timeout=WAIT_SECONDS * 3, preexec_fn=small_stack)
    errors = SANITIZER_DEEP_JUMP_NOTE.sub(b"", proc.stderr, count=1)
    check(proc.returncode == 0 and errors == b"",
          "%r: status %d, errors %r, output %r" % (args, proc.returncode, errors[-300:], proc.stdout[-300:]))
    return proc.stdout


def test_deep_recursion(opts, folder):
    for program in (opts.quirn, opts.quirnpc):
        out = run(opts, folder, ["--stack=1000000"], RECURSION + b"(f 100000)\n(f 1000000)\n(+ 1 2)\n", program)
        check(b"> (f 100000)\n100000\n> (f 1000000)\n" + OVERFLOW + ANSWERED in out,
              "%s: output %r" % (program, out[-300:]))


def test_every_deep_user_overflows(opts, folder):
    # Nested break loops and nested LOADs use the most host stack per
    # EvalStack entry; the reader and the evaluator of a deeply nested form
    # recurse too. Each must stop at the larger EvalStack's overflow.
    with open(os.path.join(folder, "self.lsp"), "wb") as f:
        f.write(b'(load "self.lsp")\n')
    with open(os.path.join(folder, "nested.lsp"), "wb") as f:
        f.write(b"(quote " + b"(" * 50000 + b")" * 50000 + b")\n")
    keys = (b'(load "self.lsp")\n(load "nested.lsp")\n'
            b"(defun nestf (n) (let ((x (quote car))) (do ((i 0 (1+ i))) ((= i n) (list x 1))"
            b" (setq x (list x)))))\n(eval (nestf 50000))\n"
            b"(setq *breakenable* t)\n" + b"(car 1)\n" * 8000)
    out = run(opts, folder, ["--stack=20000"], keys)
    for reached in (b'; loading "self.lsp"\n', b'; loading "nested.lsp"\n', b"> (eval (nestf 50000))\n"):
        check(reached + OVERFLOW in out, "no overflow after %r" % reached)
    check(out.count(OVERFLOW) > 3, "no overflow in the break loops: %r" % out[-400:])
    check(out.endswith(b"[ abort to previous level ]\n> \n"), "end %r" % out[-200:])


LIST_PROGRAM = (b"(defun build (n) (let ((l nil)) (dotimes (i n) (setq l (cons i l))) l))\n"
                b"(setq l (build 200000))\n(length l)\n(apply (function +) (reverse l))\n"
                b"(length (mapcar (function 1+) l))\n(mem)\n")


def collections(out):
    return int(re.search(rb"Collections: (\d+)\n", out).group(1))


def test_proportional_growth(opts, folder):
    exact = run(opts, folder, [], LIST_PROGRAM)
    grown = run(opts, folder, ["--grow=proportional"], LIST_PROGRAM)
    results = lambda out: out[:out.index(b"> (mem)")]
    check(results(exact) == results(grown) and b"\n-1474936480\n" in exact,
          "results %r and %r" % (results(exact)[-300:], results(grown)[-300:]))
    check(collections(grown) * 10 < collections(exact),
          "collections %d and %d" % (collections(grown), collections(exact)))


if __name__ == "__main__":
    sys.exit(run_cases([
        test_deep_recursion,
        test_every_deep_user_overflows,
        test_proportional_growth,
    ]))
