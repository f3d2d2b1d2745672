"""How a run of quirn ends, and what it leaves behind: on SIGINT from a pipe,
on SIGTERM and SIGHUP (from a pipe and at a terminal), when the reader of its output goes
away, on EXIT, at the end of the input, after errors while the start-up
files load and with a transcript that cannot be made. Each way out gives a
defined exit status (0, or 128 + the signal's number as a shell reports
it), puts the terminal back, and leaves the transcript and every file
opened with OPENO (and never closed) holding everything written before the
end."""
import os
import shlex
import signal
import subprocess
import sys

from harness import WAIT_SECONDS, check, child_env, run_cases, spawn

# Writes one line to a file it never closes, then shows a line of its own.
WRITE_UNCLOSED = b"(setq f (openo \"out.txt\"))\n(print 'written f)\n(print 'shown)\n"
# What the file holds afterwards: PRINT's newline, in the files' CR LF form.
UNCLOSED_CONTENTS = b"WRITTEN\r\n"
# The console dialogue of WRITE_UNCLOSED, up to the prompt that waits for more.
DIALOGUE = (b"> (setq f (openo \"out.txt\"))\n#<File: #",
            b"> (print 'written f)\nWRITTEN\n> (print 'shown)\nSHOWN\nSHOWN\n> ")


def file_bytes(folder, name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def shell_status(returncode):
    """The status a shell reports: 128 + n for a death by signal n."""
    return 128 - returncode if returncode < 0 else returncode


def start_piped(opts, folder, *args):
    return subprocess.Popen([opts.quirn, "-tlog.txt"] + list(args), cwd=folder, env=child_env(),
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def read_until(proc, marker):
    """Standard output until it holds `marker`."""
    seen = b""
    while marker not in seen:
        chunk = os.read(proc.stdout.fileno(), 4096)
        check(chunk != b"", "output ended before %r: %r" % (marker, seen))
        seen += chunk
    return seen


def check_leftovers(folder, dialogue):
    """The unclosed file and the transcript hold all that was written."""
    check(file_bytes(folder, "out.txt") == UNCLOSED_CONTENTS,
          "the unclosed file holds %r" % file_bytes(folder, "out.txt"))
    log = file_bytes(folder, "log.txt") or b""
    transcript = log.replace(b"\r\n", b"\n")
    for part in DIALOGUE:
        check(part in transcript, "the transcript lacks %r: %r" % (part, log))
    check(transcript.endswith(dialogue[-20:]), "the transcript ends %r" % log[-40:])


def signal_from_pipe(opts, folder, sig):
    proc = start_piped(opts, folder)
    proc.stdin.write(WRITE_UNCLOSED)
    proc.stdin.flush()
    shown = read_until(proc, b"SHOWN\nSHOWN\n> ")
    proc.send_signal(sig)
    status = proc.wait(timeout=WAIT_SECONDS)
    rest = proc.stdout.read()
    errors = proc.stderr.read()
    proc.stdin.close()
    check(shell_status(status) == 128 + sig, "status %d after signal %d" % (status, sig))
    check(rest == b"" and errors == b"", "after the signal: %r, errors %r" % (rest, errors))
    check_leftovers(folder, shown)


def test_sigint_from_pipe(opts, folder):
    signal_from_pipe(opts, folder, signal.SIGINT)


def test_sigterm_from_pipe(opts, folder):
    signal_from_pipe(opts, folder, signal.SIGTERM)


def test_sighup_from_pipe(opts, folder):
    signal_from_pipe(opts, folder, signal.SIGHUP)


def test_reader_going_away(opts, folder):
    # The reader closes its end while quirn prints for ever: the run ends
    # quietly with the status of a filter ended by SIGPIPE (128 + 13), since
    # not every byte arrived, and the files are complete.
    proc = start_piped(opts, folder)
    proc.stdin.write(WRITE_UNCLOSED)
    proc.stdin.write(b"(prog ((i 0)) top (print i) (setq i (1+ i)) (go top))\n")
    proc.stdin.close()
    read_until(proc, b"SHOWN\nSHOWN\n> ")
    os.read(proc.stdout.fileno(), 65536)
    proc.stdout.close()
    status = proc.wait(timeout=WAIT_SECONDS)
    errors = proc.stderr.read()
    check(status == 128 + signal.SIGPIPE and errors == b"",
          "status %d, errors %r" % (status, errors))
    check(file_bytes(folder, "out.txt") == UNCLOSED_CONTENTS,
          "the unclosed file holds %r" % file_bytes(folder, "out.txt"))


def end_normally(opts, folder, last_input):
    proc = start_piped(opts, folder)
    out, errors = proc.communicate(WRITE_UNCLOSED + last_input, timeout=WAIT_SECONDS)
    check(proc.returncode == 0 and errors == b"",
          "status %d, errors %r" % (proc.returncode, errors))
    check_leftovers(folder, out)


def test_exit(opts, folder):
    end_normally(opts, folder, b"(exit)\n(print 'never)\n")


def test_end_of_input(opts, folder):
    end_normally(opts, folder, b"")


def test_errors_while_starting(opts, folder):
    # init.lsp writes to a file it leaves open and then fails; a file named
    # on the command line does not exist. The session still starts and runs
    # to the end of its input, the file and the transcript complete; the
    # exit status tells that a file could not be loaded.
    with open(os.path.join(folder, "init.lsp"), "wb") as f:
        f.write(b"(setq g (openo \"init-out.txt\"))\n(print 'from-init g)\n(car 1)\n")
    proc = start_piped(opts, folder, "missing")
    out, errors = proc.communicate(b"(print 'typed g)\n", timeout=WAIT_SECONDS)
    check(proc.returncode == 1 and errors == b"",
          "status %d, errors %r" % (proc.returncode, errors))
    body = out.split(b"\n", 1)[1]
    check(body.startswith(b"error: bad argument type - 1\n")
          and b"\nerror: can't load file\n> (print 'typed g)\nTYPED\n> \n" in body,
          "start-up reported %r" % body)
    check(file_bytes(folder, "init-out.txt") == b"FROM-INIT\r\nTYPED\r\n",
          "the file of init.lsp holds %r" % file_bytes(folder, "init-out.txt"))
    check(b"error: can't load file\r\n" in (file_bytes(folder, "log.txt") or b""),
          "the transcript holds %r" % file_bytes(folder, "log.txt"))


def test_unopenable_transcript(opts, folder):
    # A transcript that cannot be made is reported before the first prompt;
    # the session runs and ends as usual.
    proc = subprocess.run([opts.quirn, "-t" + os.path.join(folder, "no", "such", "log.txt")],
                          cwd=folder, env=child_env(), input=b"(quote fine)\n",
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=WAIT_SECONDS)
    body = proc.stdout.split(b"\n", 1)[1]
    check(proc.returncode == 0 and proc.stderr == b"",
          "status %d, errors %r" % (proc.returncode, proc.stderr))
    check(body.startswith(b"can't open transcript file: ") and body.endswith(b"> (quote fine)\nFINE\n> \n"),
          "output %r" % body)


def signal_at_terminal(opts, folder, sig):
    """quirn started by a shell at a pseudo-terminal, killed by `sig`: the
    shell finds its terminal modes as they were and the signal's status."""
    shell = spawn("/bin/sh", cwd=folder)
    shell.expect_exact("sh$ ")
    # A shell drops the rest of its command line when its child dies of
    # SIGINT, unless it traps SIGINT itself: the subshell's trap keeps the
    # line going (and the trap is not inherited by quirn).
    shell.sendline('before=$(stty -g); (trap true INT; %s -tlog.txt; echo "status $?"); '
                   'if [ "$(stty -g)" = "$before" ]; then echo "modes kept"; '
                   'else echo "modes changed"; fi' % shlex.quote(opts.quirn))
    # One line at a time: a key typed while quirn writes is taken by the
    # break-key poll and dropped.
    for line in ('(setq f (openo "out.txt"))', "(print 'written f)"):
        shell.expect_exact("> ")
        shell.send(line + "\r")
    shell.expect_exact("WRITTEN\r\n> ")
    shell.send('(dos "echo quirn is $PPID")\r')
    shell.expect(r"quirn is (\d+)")
    pid = int(shell.match.group(1))
    shell.expect_exact("T\r\n> ")
    os.kill(pid, sig)
    shell.expect(r"status (\d+)")
    status = int(shell.match.group(1))
    shell.expect(r"modes (kept|changed)")
    outcome = shell.match.group(1)
    check(outcome == "kept" and status == 128 + sig,
          "after signal %d: modes %s, status %d" % (sig, outcome, status))
    check(file_bytes(folder, "out.txt") == UNCLOSED_CONTENTS,
          "the unclosed file holds %r" % file_bytes(folder, "out.txt"))
    log = file_bytes(folder, "log.txt") or b""
    check(b"(print 'written f)\r\nWRITTEN\r\n" in log, "the transcript holds %r" % log)


def test_sighup_at_terminal(opts, folder):
    signal_at_terminal(opts, folder, signal.SIGHUP)


def test_sigterm_at_terminal(opts, folder):
    signal_at_terminal(opts, folder, signal.SIGTERM)


if __name__ == "__main__":
    sys.exit(run_cases([
        test_sigint_from_pipe,
        test_sigterm_from_pipe,
        test_sighup_from_pipe,
        test_reader_going_away,
        test_exit,
        test_end_of_input,
        test_errors_while_starting,
        test_unopenable_transcript,
        test_sighup_at_terminal,
        test_sigterm_at_terminal,
    ]))
