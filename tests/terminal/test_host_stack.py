"""No bound depends on the stack the process was given: under `ulimit -s
256` every deep case still ends in its own message (or its printed result)
and the run ends normally, never by a signal."""
import os
import resource
import subprocess
import sys

from harness import WAIT_SECONDS, check, child_env, run_cases

SMALL_STACK = 256 * 1024
# Deeper than every nesting limit (10000).
DEEP = (b"(defun deep (n) (let ((x nil)) (do ((i 0 (1+ i))) ((= i n) x) (setq x (list x)))))\n"
        b"(progn (setq a (deep 12000) b (deep 12000)) nil)\n")


def small_stack():
    resource.setrlimit(resource.RLIMIT_STACK, (SMALL_STACK, SMALL_STACK))


def run_small(opts, folder, keys):
    proc = subprocess.run([opts.quirn], cwd=folder, env=child_env(), input=keys,
                          capture_output=True, timeout=WAIT_SECONDS, preexec_fn=small_stack)
    check(proc.returncode == 0 and proc.stderr == b"",
          "status %d, errors %r" % (proc.returncode, proc.stderr[-300:]))
    return proc.stdout


def expect_lines(opts, folder, keys, lines):
    out = run_small(opts, folder, keys)
    for line in lines:
        check(line in out, "%r missing from %r" % (line, out[-400:]))
    return out


# Inputs and the lines they must print.
DEEP_WALKS = [
    (b"(flatsize a)\n", b"> (flatsize a)\n20005\n"),
    (b"(equal a b)\n", b"error: nesting too deep - (EQUAL A B)\n"),
    (b"(subst 1 2 a)\n", b"error: nesting too deep - (SUBST 1 2 A)\n"),
    (b"(sublis (quote ((2 . 1))) a)\n", b"error: nesting too deep - (SUBLIS (QUOTE ((2 . 1))) A)\n"),
    (b"(progn (print a) t)\n", b"(((...)))" + b")" * 100),
]


def test_deep_structures(opts, folder):
    keys = DEEP + b"".join(k for k, _ in DEEP_WALKS) + b"(+ 1 2)\n"
    expect_lines(opts, folder, keys, [line for _, line in DEEP_WALKS] + [b"> (+ 1 2)\n3\n> \n"])


def test_deep_evaluation(opts, folder):
    keys = (b"(defun f (n) (if (= n 0) 0 (+ 1 (f (- n 1)))))\n(f 10000)\n"
            b"(defun nestf (n) (let ((x (quote car))) (do ((i 0 (1+ i))) ((= i n) (list x 1))"
            b" (setq x (list x)))))\n(eval (nestf 12000))\n"
            b'(load "nested.lsp")\n(+ 1 2)\n')
    with open(os.path.join(folder, "nested.lsp"), "wb") as f:  # the reader's recursion
        f.write(b"(quote " + b"(" * 5000 + b")" * 5000 + b")\n")
    out = expect_lines(opts, folder, keys, [b"> (+ 1 2)\n3\n> \n"])
    check(out.count(b"error: evaulation stack overflow\n") == 3, "overflows in %r" % out[-400:])


def test_nested_break_loops(opts, folder):
    # Each error opens a break loop one level deeper until the EvalStack
    # overflows; the end of the input then abandons them one by one.
    out = expect_lines(opts, folder, b"(setq *breakenable* t)\n" + b"(car 1)\n" * 1000,
                       [b"error: evaulation stack overflow\n", b"1:> \n[ abort to previous level ]\n> \n"])
    check(out.endswith(b"[ abort to previous level ]\n> \n"), "end %r" % out[-200:])


if __name__ == "__main__":
    sys.exit(run_cases([
        test_deep_structures,
        test_deep_evaluation,
        test_nested_break_loops,
    ]))
