"""quirn at a pseudo-terminal as Linux programs drive it: every line end is
Enter (Emacs's comint sends a line feed, rlwrap a line feed or a carriage
return), escape sequences decoded into keys (that they read the same
however their bytes are split across reads is the key decoder's unit
test), an extended key at the input line leaving nothing behind, Ctrl-D
on an empty line ending the run, the terminal given back while suspended
and the line written again after fg, SIGINT as the Ctrl-C break key, and
the PC's character set at a UTF-8 terminal."""
import os
import signal
import sys
import time

import pexpect

from harness import (check, child_env, expect_shell_report, modes_now, run_cases, spawn, start_in_shell, start_job,
                     suspend_job)

UTF8 = {"LANG": "C.UTF-8", "LC_ALL": ""}


def start_quirn(opts, folder, env=None):
    session = spawn(opts.quirn, cwd=folder, env=child_env(env))
    session.expect_exact("QUIRN version")
    session.expect_exact("> ")
    return session


def utf8(text):
    """Text as the bytes a UTF-8 terminal sends, in the session's latin-1."""
    return text.encode("utf-8").decode("latin-1")


def end_with_ctrl_d(session):
    session.send("\x04")
    session.expect(pexpect.EOF)
    session.close()
    check(session.exitstatus == 0, "exit status %r after Ctrl-D" % session.exitstatus)


def test_every_line_end_is_enter(opts, folder):
    # A line feed alone (Emacs's comint, rlwrap's first line), a carriage
    # return alone (a person, rlwrap), and a CR LF pair as one Enter.
    for ending in ("\n", "\r", "\r\n"):
        session = start_quirn(opts, folder)
        session.send("(setq a 40)" + ending + "(+ a 2)" + ending)
        session.expect_exact("(setq a 40)\r\n40\r\n> (+ a 2)\r\n42\r\n> ")
        session.send("(quote next)" + ending)
        session.expect_exact("NEXT\r\n> ")
        check(session.before == "(quote next)\r\n",
              "ending %r: before the value %r" % (ending, session.before))
        end_with_ctrl_d(session)


def test_comint_sends_a_defun(opts, folder):
    # What C-M-x in an inferior-Lisp buffer writes: the defun's lines as
    # they are in the file, then a line feed.
    session = start_quirn(opts, folder)
    session.send("(defun square (x)\n  (* x x))\n")
    session.expect_exact("SQUARE\r\n> ")
    session.send("(square 12)\n")
    session.expect_exact("144\r\n> ")
    end_with_ctrl_d(session)


def test_escape_sequences(opts, folder):
    # The up arrow (scan code 72, "H") throws the typed text away and
    # reaches the reader as 0; its scan code goes with the line. A left
    # arrow in application mode is an extended key too.
    session = start_quirn(opts, folder)
    session.send("(+ 1\x1b[A")
    session.expect_exact("error: illegal character - 0\r\n> ")
    session.send("7\r")
    session.expect_exact("7\r\n7\r\n> ")
    session.send("(+ 1\x1bOD")
    session.expect_exact("error: illegal character - 0\r\n> ")
    session.send("8\r")
    session.expect_exact("8\r\n8\r\n> ")
    end_with_ctrl_d(session)


def test_ctrl_d(opts, folder):
    # Within a line Ctrl-D is a control code like any other; on an empty
    # line it ends the run with the terminal as it was.
    shell = start_in_shell(opts.quirn, folder)
    shell.expect_exact("> ")
    shell.send("(quote a\x04")
    shell.expect_exact("error: illegal character - 4\r\n> ")
    shell.send("\x04")
    outcome, status = expect_shell_report(shell)
    check(outcome == "kept" and status == 0, "after Ctrl-D: modes %s, status %d" % (outcome, status))


def test_terminal_given_back_while_suspended(opts, folder):
    # Suspended (kill -TSTP) at its input line, quirn gives the terminal
    # back: the shell's stty finds the modes it had. After fg it is raw
    # again, and the prompt and the line are written again.
    shell = start_job(opts.quirn, folder)
    shell.expect_exact("> ")
    shell.send("(+ 1\t2")
    shell.expect_exact("(+ 1  2")
    suspend_job(shell)
    check(modes_now(shell) == "kept", "the terminal was not given back while quirn was stopped")
    shell.expect_exact("sh$ ")
    shell.sendline("fg")
    shell.expect_exact("\r> (+ 1  2")
    # The keys reach quirn at once: a backspace takes the 2, another the
    # tab's two columns.
    shell.send("\x7f\x7f 3)\r")
    shell.expect_exact("\b \b\b \b\b \b 3)\r\n")
    shell.expect_exact("4\r\n> ")
    shell.send("\x1a")
    shell.expect_exact("sh$ ")
    check(modes_now(shell) == "kept", "quirn left the terminal's modes changed")


def test_sigint_is_the_break_key(opts, folder):
    session = start_quirn(opts, folder)
    session.send("(defun spin () (prog () top (go top)))\r")
    session.expect_exact("SPIN\r\n> ")
    session.send("(spin)\r")
    session.expect_exact("(spin)\r\n")
    os.kill(session.pid, signal.SIGINT)
    session.expect_exact("[ back to the top level ]\r\n> ")
    # At the input line too, and the definitions stay.
    os.kill(session.pid, signal.SIGINT)
    session.expect_exact("[ back to the top level ]\r\n> ")
    session.send("spin\r")
    session.expect_exact("((LAMBDA NIL (PROG NIL TOP (GO TOP))))\r\n> ")
    end_with_ctrl_d(session)


def test_utf8_terminal(opts, folder):
    # Typed UTF-8 becomes code page 437 ("é" is 130, "╔" 201) and is shown
    # as UTF-8 again; a character the PC lacks rings the bell and is not
    # typed.
    session = start_quirn(opts, folder, UTF8)
    session.send(utf8('(princ "café ╔═╗")\r'))
    session.expect_exact(utf8('(princ "café ╔═╗")\r\ncafé ╔═╗"caf\\202 \\311\\315\\273"\r\n> '))
    session.send(utf8('(length "€é")\r'))
    session.expect_exact(utf8('(length "\x07é")\r\n1\r\n> '))
    end_with_ctrl_d(session)


def test_other_locales_pass_bytes(opts, folder):
    # Without a UTF-8 locale the bytes are the characters.
    session = start_quirn(opts, folder, {"LANG": "C", "LC_ALL": "C"})
    session.send(utf8('(length "é")\r'))
    session.expect_exact(utf8('(length "é")\r\n2\r\n> '))
    end_with_ctrl_d(session)


if __name__ == "__main__":
    sys.exit(run_cases([
        test_every_line_end_is_enter,
        test_comint_sends_a_defun,
        test_escape_sequences,
        test_ctrl_d,
        test_terminal_given_back_while_suspended,
        test_sigint_is_the_break_key,
        test_utf8_terminal,
        test_other_locales_pass_bytes,
    ]))
