"""Output that cannot be written is never reported as success: files opened
by OPENO and the transcript on a full device (/dev/full), standard output on
a full device and through a pipe whose reader leaves early, and the files
that only the collector or the wrap-up can still flush, whose loss goes to
standard error with a failing exit status."""
import subprocess
import sys

from harness import WAIT_SECONDS, check, child_env, run_cases

FULL = "/dev/full"
LOST_STATUS = 1
BROKEN_PIPE_STATUS = 128 + 13  # a filter ended by SIGPIPE
# More than a file's 4096-byte buffer, so that a flush happens mid-session.
LONG_OUTPUT = b"(dotimes (i 700) (princ \"abcdefgh\"))\n"
# Output for ever: more than a pipe holds, whenever its reader stops.
ENDLESS_OUTPUT = b"(prog () top (print 1) (go top))\n"


def run(opts, folder, keys, args=(), stdout=subprocess.PIPE):
    proc = subprocess.run([opts.quirn, *args], cwd=folder, env=child_env(), input=keys,
                          stdout=stdout, stderr=subprocess.PIPE, timeout=WAIT_SECONDS)
    return proc.stdout or b"", proc.stderr, proc.returncode


def expect_lost(opts, folder, keys, what, args=()):
    out, errors, status = run(opts, folder, keys, args)
    line = b"quirn: %s write failed: No space left on device\n" % what
    check(status == LOST_STATUS and errors == line,
          "status %d, errors %r, expected %r" % (status, errors, line))
    return out


def test_dropped_file_lost_at_collection(opts, folder):
    # Nothing holds the file when the collector closes it: standard error.
    out = expect_lost(opts, folder, b'(print (quote x) (openo "%s"))\n(gc)\n(+ 1 2)\n' % FULL.encode(),
                      b"dropped file")
    check(out.endswith(b"> (+ 1 2)\n3\n> \n"), "the session stopped: %r" % out)


def test_open_file_lost_at_wrap_up(opts, folder):
    expect_lost(opts, folder, b'(setq f (openo "%s"))\n(print (quote x) f)\n' % FULL.encode(), b"file")


def test_transcript_lost_at_wrap_up(opts, folder):
    expect_lost(opts, folder, b"(+ 1 2)\n", b"transcript", args=["-t" + FULL])


def test_transcript_failing_mid_session(opts, folder):
    # Reported once on the console; the transcript is closed, the session
    # goes on and ends normally.
    out, errors, status = run(opts, folder, LONG_OUTPUT * 3 + b"(+ 1 2)\n", args=["-t" + FULL])
    check(out.count(b"error: transcript write failed\n") == 1, "reports in %r" % out[-300:])
    check(out.endswith(b"> (+ 1 2)\n3\n> \n") and status == 0 and errors == b"",
          "status %d, errors %r, end %r" % (status, errors, out[-80:]))


def test_standard_output_full(opts, folder):
    with open(FULL, "wb") as full:
        _, errors, status = run(opts, folder, b"(+ 1 2)\n", stdout=full)
    line = b"quirn: standard output write failed: No space left on device\n"
    check(status == LOST_STATUS and errors == line, "status %d, errors %r" % (status, errors))


def test_closed_pipe_is_quiet(opts, folder):
    # quirn | head -1: the banner line arrives, then the run ends without a
    # word, with the status a shell gives a filter that SIGPIPE ended.
    proc = subprocess.run(["sh", "-c", '"$0" | head -1', opts.quirn],
                          cwd=folder, env=child_env(), input=ENDLESS_OUTPUT, capture_output=True,
                          timeout=WAIT_SECONDS)
    check(proc.stdout.startswith(b"QUIRN version") and proc.stdout.count(b"\n") == 1
          and proc.stderr == b"", "output %r, errors %r" % (proc.stdout, proc.stderr))
    piped = subprocess.Popen([opts.quirn], cwd=folder, env=child_env(), stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    piped.stdin.write(ENDLESS_OUTPUT)
    piped.stdin.close()
    piped.stdout.readline()
    piped.stdout.close()
    status = piped.wait(timeout=WAIT_SECONDS)
    errors = piped.stderr.read()
    check(status == BROKEN_PIPE_STATUS and errors == b"", "status %d, errors %r" % (status, errors))


if __name__ == "__main__":
    sys.exit(run_cases([
        test_dropped_file_lost_at_collection,
        test_open_file_lost_at_wrap_up,
        test_transcript_lost_at_wrap_up,
        test_transcript_failing_mid_session,
        test_standard_output_full,
        test_closed_pipe_is_quiet,
    ]))
