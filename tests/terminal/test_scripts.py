"""quirn --script FILE ARGS...: a program run without banner, prompts,
echo or init.lsp; its arguments in *ARGV*, standard error in
*ERROR-OUTPUT*; standard input read byte for byte; a "#!" first line
skipped; an uncaught error, in the script or in a file it loads, on
standard error with the file and the line where the failing expression
began, and exit status 1; (EXIT n) with status n. Also the command line:
warnings for unknown options, --help, the values --stack and --grow
refuse, and the exit status of an ordinary run whose screen image could
not be written."""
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


# An error that ends a loaded file ends the script, however deep the load,
# unless an ERRSET catches it; in a function defined in another file, the
# report names the line of the call. LOAD announces nothing.
LIBRARY = b'(princ "lib ")\n(defun first-of (x)\n  (car x))\n(car 7)\n(princ "never")\n'
LOADING_SCRIPTS = [
    (b'(load "lib")\n(princ "never")\n', b"lib ", b"lib.lsp:4: error: bad argument type - 7\n", 1),
    (b'(load "middle")\n(princ "never")\n', b"lib ", b"lib.lsp:4: error: bad argument type - 7\n", 1),
    (b'(print (errset (load "middle" t) nil))\n(first-of 8)\n', b"lib NIL\n",
     b"lib.lsp:4: error: bad argument type - 7\nmain.lsp:2: error: bad argument type - 8\n", 1),
    (b'(errset (load "lib"))\n(princ "on")\n(exit 0)\n', b"lib on",
     b"lib.lsp:4: error: bad argument type - 7\n", 0),
]


def test_errors_in_loaded_files(opts, folder):
    write_file(folder, "lib.lsp", LIBRARY)
    write_file(folder, "middle.lsp", b'(load "lib")\n(princ "never")\n')
    for script, expected_out, expected_errors, expected_status in LOADING_SCRIPTS:
        write_file(folder, "main.lsp", script)
        out, errors, status = run(opts, folder, ["--script", "main.lsp"])
        check((out, errors, status) == (expected_out, expected_errors, expected_status),
              "%r: output %r, errors %r, status %d" % (script, out, errors, status))


def test_exit_status(opts, folder):
    # What was written before EXIT arrives; init.lsp is not loaded.
    write_file(folder, "init.lsp", b'(princ "init ran")\n')
    for n in (0, 3, 255):
        write_file(folder, "exit.lsp", b'(princ "out")\n(princ "err" *error-output*)\n(exit %d)\n' % n)
        out, errors, status = run(opts, folder, ["--script", "exit.lsp"])
        check((out, errors, status) == (b"out", b"err", n),
              "(exit %d): output %r, errors %r, status %d" % (n, out, errors, status))
    out, errors, status = run(opts, folder, [], b"(exit 3)\n(print 1)\n")
    check(status == 3 and out.endswith(b"> (exit 3)\n"), "output %r, status %d" % (out, status))


def test_error_output(opts, folder):
    # Standard output and standard error, sent to one pipe, come out in the
    # order they were written, the error report too; newlines are one byte.
    write_file(folder, "both.lsp", b'(princ "1")\n(princ "2" *error-output*)\n(princ "3")\n'
               b'(terpri *error-output*)\n(princ "4")\n(car 5)\n')
    proc = subprocess.run([opts.quirn, "--script", "both.lsp"], cwd=folder, env=child_env(),
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, timeout=WAIT_SECONDS)
    check((proc.stdout, proc.returncode) == (b"123\n4both.lsp:6: error: bad argument type - 5\n", 1),
          "output %r, status %d" % (proc.stdout, proc.returncode))
    # Closing it leaves standard error open: a file opened afterwards does
    # not get what goes there.
    write_file(folder, "closing.lsp", b'(close *error-output*)\n(setq f (openo "out.txt"))\n'
               b'(dos "echo kept >&2")\n(princ "x" f)\n(close f)\n')
    out, errors, status = run(opts, folder, ["--script", "closing.lsp"])
    with open(os.path.join(folder, "out.txt"), "rb") as f:
        written = f.read()
    check((out, errors, status, written) == (b"", b"kept\n", 0, b"x"),
          "output %r, errors %r, status %d, out.txt %r" % (out, errors, status, written))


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


# Options no build knows are ignored as they always were, with a warning;
# quirnpc's own are not warned there.
UNKNOWN_OPTIONS = [
    ("quirn", ["--scrpt", "x.lsp"], ["--scrpt"]),
    ("quirn", ["--bogus", "-x", "--screen-png=s.png"], ["--bogus", "-x", "--screen-png=s.png"]),
    ("quirnpc", ["-x", "--screen-png=s.png"], ["-x"]),
]


def test_unknown_options(opts, folder):
    write_file(folder, "x.lsp", b"(setq x 5)\n")
    for name, args, unknown in UNKNOWN_OPTIONS:
        program = getattr(opts, name)
        out, errors, status = run(opts, folder, args, b"(+ 1 2)\n", program=program)
        warnings = b"".join(b"%s: unknown option %s (ignored)\n" % (name.encode(), a.encode())
                            for a in unknown)
        check((errors, status) == (warnings, 0) and out.endswith(b"> (+ 1 2)\n3\n> \n"),
              "%s %r: output %r, errors %r, status %d" % (name, args, out, errors, status))


def test_help(opts, folder):
    for program, options in ((opts.quirn, [b"-tFILE", b"-v", b"--script", b"--stack=N", b"--grow=POLICY",
                                           b"--help", b"--version"]),
                             (opts.quirnpc, [b"--screen-png=FILE"])):
        out, errors, status = run(opts, folder, ["--help"], program=program)
        missing = [o for o in options if b"\n  " + o not in out]
        check(not missing and errors == b"" and status == 0,
              "%s --help: missing %r, output %r, status %d" % (program, missing, out, status))


# Values of the memory options that cannot be used, and what the refusal says
# they take.
BAD_OPTION_VALUES = [
    ("--stack=12x", b"--stack takes a number from 2000 to 4000000, not \"12x\""),
    ("--stack=", b"--stack takes a number from 2000 to 4000000, not \"\""),
    ("--stack=1999", b"--stack takes a number from 2000 to 4000000, not \"1999\""),
    ("--stack=4000001", b"--stack takes a number from 2000 to 4000000, not \"4000001\""),
    ("--stack=99999999999999999999", b"--stack takes a number from 2000 to 4000000, not \"99999999999999999999\""),
    ("--stack=-5000", b"--stack takes a number from 2000 to 4000000, not \"-5000\""),
    ("--grow=double", b"--grow takes exact or proportional, not \"double\""),
]


def test_bad_option_values(opts, folder):
    # The run does not start: no banner, nothing read, status 1.
    for arg, refusal in BAD_OPTION_VALUES:
        out, errors, status = run(opts, folder, [arg], b"(+ 1 2)\n")
        check((out, errors, status) == (b"", b"quirn: " + refusal + b"\n", 1),
              "%s: output %r, errors %r, status %d" % (arg, out, errors, status))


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
        test_errors_in_loaded_files,
        test_exit_status,
        test_error_output,
        test_missing_script,
        test_script_at_a_terminal,
        test_unknown_options,
        test_help,
        test_bad_option_values,
        test_screen_image_not_written,
    ]))
