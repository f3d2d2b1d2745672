"""Keys typed ahead at a real terminal (a pseudo-terminal) while a program
computes: kept in order for the line editor and GET-KEY, in quirn and in
quirnpc, a pasted megabyte included; Ctrl-C throws them away, Ctrl-B leaves
them for the break loop."""
import os
import re
import sys
import threading
import time

import pexpect

from harness import FIB_DEFINITION, WAIT_SECONDS, busy_fib_argument, check, fib, run_cases, spawn

UP_ARROW = "\x1b[A"
FORMS = 1000
# How long the computation runs while keys are typed, at the least.
BUSY_SECONDS = 0.5


# The busy computation of each program: (fib n) and its value, n chosen so
# that it runs BUSY_SECONDS in this build on this machine.
busy_forms = {}


def busy_form(program):
    if program not in busy_forms:
        n = busy_fib_argument(program, BUSY_SECONDS)
        busy_forms[program] = ("(fib %d)" % n, str(fib(n)))
    return busy_forms[program]


def start(program, folder):
    session = spawn(program, cwd=folder)
    session.busy, session.busy_result = busy_form(program)
    session.expect_exact("Linux")  # the banner's end, on quirnpc's screen too
    session.send(FIB_DEFINITION + "\r")
    session.expect_exact("FIB")
    return session


# quirnpc's echo of a line, as it draws it: character by character, the
# cursor hidden and shown between them.
SCREEN_CONTROL = r"(?:\x1b\[[?\d;]*[A-Za-z])*"


def start_busy(session, screen=False):
    """Starts the computing, once the line is seen echoed; what is pasted
    next arrives meanwhile."""
    session.send(session.busy + "\r")
    if screen:
        session.expect(SCREEN_CONTROL.join(re.escape(c) for c in session.busy.split()[-1]))
    else:
        session.expect_exact(session.busy + "\r\n")


def paste(session, text):
    """The whole text written at once, as a terminal passes on a paste; from
    a thread of its own, so that the output is read meanwhile."""
    def write_all(data):
        while data:
            data = data[os.write(session.child_fd, data):]
    writer = threading.Thread(target=write_all, args=(text.encode("latin-1"),), daemon=True)
    writer.start()
    return writer


def test_pasted_forms_all_evaluated_in_order(opts, folder):
    session = start(opts.quirn, folder)
    session.expect_exact("> ")
    start_busy(session)
    paste(session, "".join("(+ %d 0)\r" % n for n in range(1, FORMS + 1)))
    session.expect_exact(session.busy_result)
    session.expect_exact("> (+ %d 0)\r\n%d\r\n> " % (FORMS, FORMS))
    results = [int(n) for n in re.findall(r"> \(\+ \d+ 0\)\r\n(\d+)\r\n", session.before)]
    check(results == list(range(1, FORMS)), "results %r ... out of order or missing" % results[:20])


def test_get_key_takes_keys_typed_while_computing(opts, folder):
    session = start(opts.quirn, folder)
    session.expect_exact("> ")
    paste(session, "(progn %s (list (get-key) (get-key) (get-key) (get-key)))\r" % session.busy + "ab" + UP_ARROW)
    session.expect_exact("(97 98 0 72)\r\n> ")


def test_ctrl_c_throws_the_typed_ahead_keys_away(opts, folder):
    session = start(opts.quirn, folder)
    session.expect_exact("> ")
    start_busy(session)
    paste(session, "(quote typed-ahead)\r\x03")
    session.expect_exact("[ back to the top level ]\r\n> ")
    session.send("(quote after)\r")
    session.expect_exact("AFTER\r\n> ")
    check("TYPED-AHEAD" not in session.before, "a key typed before Ctrl-C was kept")


def test_ctrl_b_leaves_the_typed_ahead_keys_for_the_break_loop(opts, folder):
    session = start(opts.quirn, folder)
    session.expect_exact("> ")
    start_busy(session)
    paste(session, "(+ 40 2)\r\x02")
    session.expect_exact("break: BREAK\r\n")
    session.expect_exact("1:> (+ 40 2)\r\n42\r\n1:> ")
    session.send("(continue)\r")
    session.expect_exact("[ continue from break loop ]\r\n")
    session.expect_exact(session.busy_result + "\r\n> ")


def test_a_pasted_megabyte_arrives_whole(opts, folder):
    # Lines of the longest length the line editor takes, each one adding 1.
    line = "(setq n (1+ n))" + " " * 180 + "\r"
    count = (1 << 20) // len(line) + 1
    session = start(opts.quirn, folder)
    session.expect_exact("> ")
    session.send("(setq n 0)\r")
    session.expect_exact("0\r\n> ")
    start_busy(session)
    paste(session, line * count + "(list (quote total) n)\r")
    session.expect_exact("(TOTAL %d)\r\n> " % count, timeout=6 * WAIT_SECONDS)


def test_quirnpc_keeps_keys_typed_while_computing(opts, folder):
    # quirnpc draws its screen at the terminal: the results go to a file.
    session = start(opts.quirnpc, folder)
    forms = "".join("(progn (princ %d f) (terpri f))\r" % n for n in range(1, FORMS + 1))
    session.send('(setq f (openo "out.txt"))\r')
    session.expect_exact("#<File:")
    start_busy(session, screen=True)
    paste(session, forms + "(close f)\r")
    out = os.path.join(folder, "out.txt")
    deadline = time.time() + 3 * WAIT_SECONDS
    expected = "".join("%d\r\n" % n for n in range(1, FORMS + 1))
    written = ""
    while time.time() < deadline:
        if os.path.exists(out):
            with open(out, "rb") as f:
                written = f.read().decode("latin-1")
        if written == expected:
            break
        session.expect([pexpect.TIMEOUT], timeout=0.1)  # the screen goes on being drawn
    check(written == expected, "the file holds %d lines, not %d" % (written.count("\n"), FORMS))
    session.terminate(force=True)


if __name__ == "__main__":
    sys.exit(run_cases([
        test_pasted_forms_all_evaluated_in_order,
        test_get_key_takes_keys_typed_while_computing,
        test_ctrl_c_throws_the_typed_ahead_keys_away,
        test_ctrl_b_leaves_the_typed_ahead_keys_for_the_break_loop,
        test_a_pasted_megabyte_arrives_whole,
        test_quirnpc_keeps_keys_typed_while_computing,
    ]))
