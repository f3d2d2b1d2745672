"""quirn --script FILE ARGS...: a program run without banner, prompts or
echo; its arguments in *ARGV*; standard input read byte for byte; a "#!"
first line skipped; an uncaught error on standard error with the file and
the line where the failing expression began, and exit status 1. Also the
exit status of an ordinary run whose screen image could not be written."""
import os
import resource
import signal
import stat
import subprocess
import sys

import pexpect

from harness import WAIT_SECONDS, check, child_env, run_cases, spawn

# Copies its input to its output, line by line, after its arguments.
FILTER = b"""#!/usr/bin/env -S quirn --script
; a filter
(print *argv*)
(defun copy ()
  (let ((line (read-line)))
    (cond (line (princ line) (terpri) (copy)))))
(copy)
"""
FAILING = b"""(princ "before")
(terpri)

  (car
     'x)
(princ "never")
"""


def write_file(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


def run(opts, folder, args, keys=b"", env=None, program=None):
    proc = subprocess.run([program or opts.quirn] + args, cwd=folder, env=child_env(env),
                          input=keys, capture_output=True, timeout=WAIT_SECONDS)
    return proc.stdout, proc.stderr, proc.returncode


def test_filter(opts, folder):
    # Every byte of the input reaches the program as it is, line ends as
    # newlines (a last line without one too); only what it prints comes out.
    write_file(folder, "filter.lsp", FILTER)
    out, errors, status = run(opts, folder, ["--script", "filter.lsp", "-v", "two words"],
                              b"caf\x82\t\x01\x1a\r\nlast")
    check((out, errors, status) == (b'("-v" "two words")\ncaf\x82\t\x01\x1a\nlast\n', b"", 0),
          "output %r, errors %r, status %d" % (out, errors, status))


def test_hash_bang_script(opts, folder):
    path = write_file(folder, "filter", FILTER)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    env = {"PATH": os.path.dirname(opts.quirn) + os.pathsep + os.environ.get("PATH", "")}
    out, errors, status = run(opts, folder, [], b"in\n", env, program=path)
    check((out, errors, status) == (b"NIL\nin\n", b"", 0),
          "output %r, errors %r, status %d" % (out, errors, status))


def test_uncaught_error(opts, folder):
    write_file(folder, "failing.lsp", FAILING)
    out, errors, status = run(opts, folder, ["--script", "failing.lsp"])
    check((out, errors, status) == (b"before\n", b"failing.lsp:4: error: bad argument type - X\n", 1),
          "output %r, errors %r, status %d" % (out, errors, status))
    # In a file the script loads, the report names that file.
    write_file(folder, "outer.lsp", b'(load "failing")\n(car 2)\n')
    out, errors, status = run(opts, folder, ["--script", "outer.lsp"])
    check(status == 1 and errors == b"failing.lsp:4: error: bad argument type - X\n"
          b"outer.lsp:2: error: bad argument type - 2\n",
          "errors %r, status %d" % (errors, status))


def test_missing_script(opts, folder):
    out, errors, status = run(opts, folder, ["--script", "nothing"])
    check((out, errors, status) == (b"", b'error: can\'t load file - "nothing"\n', 1),
          "output %r, errors %r, status %d" % (out, errors, status))


def test_script_at_a_terminal(opts, folder):
    # The terminal keeps its own line editing and echo; Ctrl-D ends the
    # input there.
    write_file(folder, "filter.lsp", FILTER)
    session = spawn(opts.quirn, ["--script", "filter.lsp"], cwd=folder)
    session.expect_exact("NIL\r\n")
    session.send("typed\r")
    session.expect_exact("typed\r\ntyped\r\n")
    session.sendeof()
    session.expect(pexpect.EOF)
    session.close()
    check(session.exitstatus == 0, "exit status %r" % session.exitstatus)


# Below the size of any screen image: a write cut short, as on a full disk.
FILE_SIZE_LIMIT = 512
OLD_IMAGE = b"the image of an earlier run"


def limit_file_size():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # the write fails instead
    resource.setrlimit(resource.RLIMIT_FSIZE, (FILE_SIZE_LIMIT, FILE_SIZE_LIMIT))


def test_screen_image_not_written(opts, folder):
    # The run goes on as usual and ends with status 1; the folder holds what
    # it held before: the earlier image as it was, and no temporary file.
    write_file(folder, "x.png", OLD_IMAGE)
    for name, preexec in (("no/such/folder/x.png", None), ("", None), ("x.png", limit_file_size)):
        proc = subprocess.run([opts.quirnpc, "--screen-png=" + name], cwd=folder, env=child_env(),
                              input=b"(+ 1 2)\n", capture_output=True, timeout=WAIT_SECONDS,
                              preexec_fn=preexec)
        with open(os.path.join(folder, "x.png"), "rb") as f:
            kept = f.read()
        check(proc.returncode == 1 and proc.stderr == b"can't write screen image: %s\n" % name.encode()
              and proc.stdout.endswith(b"> (+ 1 2)\n3\n> \n") and os.listdir(folder) == ["x.png"]
              and kept == OLD_IMAGE,
              "--screen-png=%s: output %r, errors %r, status %d, folder %r holding %r" % (
                  name, proc.stdout, proc.stderr, proc.returncode, os.listdir(folder), kept[:40]))


if __name__ == "__main__":
    sys.exit(run_cases([
        test_filter,
        test_hash_bang_script,
        test_uncaught_error,
        test_missing_script,
        test_script_at_a_terminal,
        test_screen_image_not_written,
    ]))
