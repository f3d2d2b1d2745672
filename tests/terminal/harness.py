"""What the console tests share: their command line (--quirn and --quirnpc,
as CTest passes them), a fresh folder per case, a shell that runs the
program and reports the terminal modes, running the cases and the closing
"N passed, N failed, N skipped" line. A case that needs a program
that is not installed is skipped (require_programs), and a run with a
skipped case ends with the status CTest counts as skipped."""
import argparse
import os
import shlex
import signal
import subprocess
import sys
import tempfile
import time
import traceback

import pexpect

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from skipping import SKIPPED, missing_programs, want_of  # noqa: E402 (found through the path above)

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


def start_job(program, folder):
    """A shell in a pseudo-terminal (with job control, as an interactive
    shell has) that keeps its terminal modes in $before and then starts
    `program` as its foreground job."""
    shell = spawn("/bin/sh", cwd=folder)
    shell.expect_exact("sh$ ")
    shell.sendline("before=$(stty -g); %s" % shlex.quote(program))
    return shell


def wait_until_stopped(pid):
    # A SIGCONT sent while the suspend handler is still giving the terminal
    # back would come before the stop it then makes, and leave the process
    # stopped for good: continue it only once it has stopped.
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        with open("/proc/%d/stat" % pid) as stat:
            if stat.read().rsplit(")", 1)[1].split()[0] == "T":
                return
        time.sleep(0.01)
    check(False, "process %d did not stop after SIGTSTP" % pid)


def suspend_job(shell):
    """`kill -TSTP` sent to the shell's job (from elsewhere, as from another
    shell), once the job has stopped and the shell prompts again."""
    with open("/proc/%d/task/%d/children" % (shell.pid, shell.pid)) as f:
        jobs = [int(pid) for pid in f.read().split()]
    check(len(jobs) == 1, "the shell runs %r" % jobs)
    os.kill(jobs[0], signal.SIGTSTP)
    wait_until_stopped(jobs[0])
    shell.expect_exact("sh$ ")


def modes_now(shell):
    """"kept" when the shell's stty finds the modes it had before the job
    started, else "changed"."""
    shell.sendline('[ "$(stty -g)" = "$before" ] && m=kept || m=changed; echo "modes: $m."')
    shell.expect(r"modes: (kept|changed)\.")
    return shell.match.group(1)


class Skipped(Exception):
    """A case that could not run: a program it needs is not installed."""


def require_programs(*programs):
    """Ends the case unless every program is installed: skipped, or failed in CI."""
    missing = missing_programs(*programs)
    if missing:
        text, failure = want_of(missing)
        raise AssertionError(text) if failure else Skipped(text)


def run_cases(cases):
    parser = argparse.ArgumentParser()
    parser.add_argument("--quirn", required=True)
    parser.add_argument("--quirnpc", required=True)
    opts = parser.parse_args()
    opts.quirn = os.path.abspath(opts.quirn)
    opts.quirnpc = os.path.abspath(opts.quirnpc)
    passed = failed = skipped = 0
    for case in cases:
        with tempfile.TemporaryDirectory() as folder:
            try:
                case(opts, folder)
                passed += 1
            except Skipped as why:
                skipped += 1
                print("SKIP %s: %s" % (case.__name__, why))
            except Exception as problem:  # a failed check, a timeout, an early end
                failed += 1
                print("FAIL %s: %s" % (case.__name__, problem))
                if not isinstance(problem, AssertionError):
                    traceback.print_exc(limit=1, file=sys.stdout)
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    if failed:
        return 1
    return SKIPPED if skipped else 0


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
