"""What the console tests share: their command line (--quirn and --quirnpc,
as CTest passes them), a fresh folder per case, running the cases and the
closing "N passed, N failed" line."""
import argparse
import os
import shlex
import subprocess
import sys
import tempfile
import time
import traceback

import pexpect

# Longest wait for any expected text; the tests never sleep for a fixed time.
WAIT_SECONDS = 20


def child_env(extra=None):
    """The environment of a run: no COMSPEC unless a case sets one, a plain
    terminal type, and a fixed shell prompt for cases that start a shell."""
    env = dict(os.environ)
    env.pop("COMSPEC", None)
    env["TERM"] = "xterm"
    env["PS1"] = "sh$ "
    env.update(extra or {})
    return env


def spawn(program, args=(), cwd=None, env=None):
    return pexpect.spawn(program, list(args), cwd=cwd, env=env or child_env(),
                         encoding="latin-1", timeout=WAIT_SECONDS,
                         dimensions=(24, 80), maxread=65536)


def start_in_shell(program, folder):
    """A shell in a pseudo-terminal starts `program` in the foreground and,
    once it has ended, reports whether the terminal modes are the ones the
    shell had before, and the exit status (expect_shell_report)."""
    shell = spawn("/bin/sh", cwd=folder)
    shell.expect_exact("sh$ ")
    shell.sendline('before=$(stty -g); %s; status=$?; '
                   'if [ "$(stty -g)" = "$before" ]; then echo "modes kept $status"; '
                   'else echo "modes changed $status"; fi' % shlex.quote(program))
    return shell


def expect_shell_report(shell):
    """("kept" or "changed", the exit status)."""
    shell.expect(r"modes (kept|changed) (\d+)")
    return shell.match.group(1), int(shell.match.group(2))


def run_cases(cases):
    parser = argparse.ArgumentParser()
    parser.add_argument("--quirn", required=True)
    parser.add_argument("--quirnpc", required=True)
    opts = parser.parse_args()
    opts.quirn = os.path.abspath(opts.quirn)
    opts.quirnpc = os.path.abspath(opts.quirnpc)
    passed = failed = 0
    for case in cases:
        with tempfile.TemporaryDirectory() as folder:
            try:
                case(opts, folder)
                passed += 1
            except Exception as problem:  # a failed check, a timeout, an early end
                failed += 1
                print("FAIL %s: %s" % (case.__name__, problem))
                if not isinstance(problem, AssertionError):
                    traceback.print_exc(limit=1, file=sys.stdout)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


FIB_DEFINITION = "(defun fib (n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))"
# The smallest and largest arguments busy_fib_argument tries.
FIB_SMALLEST, FIB_LARGEST = 10, 32


def busy_fib_argument(program, seconds):
    """The smallest n for which (fib n) keeps `program` busy at least
    `seconds` here and now, timed through a pipe: so that a case that types
    while a program computes runs as long in every build (the sanitizer and
    GC-stress builds are many times slower) and on a busy machine."""
    for n in range(FIB_SMALLEST, FIB_LARGEST + 1):
        start = time.monotonic()
        subprocess.run([program], input=("%s\n(fib %d)\n" % (FIB_DEFINITION, n)).encode(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=WAIT_SECONDS)
        if time.monotonic() - start >= seconds:
            return n
    return FIB_LARGEST


def fib(n):
    a, b = 0, 1
    for _ in range(n):
        a, b = b, a + b
    return a


def check(condition, message):
    if not condition:
        raise AssertionError(message)


if __name__ == "__main__":
    sys.exit("harness.py holds helpers; run a test_*.py file")
