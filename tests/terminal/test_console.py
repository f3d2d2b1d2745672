"""The console of quirn at a real terminal (a pseudo-terminal): line editing
and its echo, the transcript copy of a finished line, the break keys while a
program prints, the end of the run with Ctrl-Z, and the terminal modes: raw
while quirn reads keys, normal while a DOS command runs, and put back as
they were when quirn ends, normally or by a signal."""
import os
import signal
import sys

import pexpect

from harness import check, expect_shell_report, run_cases, spawn, start_in_shell

ERASE = "\b \b"
# A loop that prints until a break key stops it.
ENDLESS_PRINTING = "(prog ((i 0)) top (print i) (setq i (1+ i)) (go top))\r"


def start_quirn(opts, folder, *args):
    session = spawn(opts.quirn, args, cwd=folder)
    session.expect_exact("QUIRN version")
    session.expect_exact("> ")
    return session


def end_with_ctrl_z(session):
    session.send("\x1a")
    session.expect(pexpect.EOF)
    session.close()
    check(session.exitstatus == 0, "exit status %r after Ctrl-Z" % session.exitstatus)


def start_quirn_in_shell(opts, folder):
    """quirn started by a shell, so that it runs in the foreground and the
    terminal modes can be compared before and after it."""
    shell = start_in_shell(opts.quirn, folder)
    shell.expect_exact("QUIRN version")
    shell.expect_exact("> ")
    return shell


def test_line_editing_and_transcript(opts, folder):
    session = start_quirn(opts, folder, "-tlog.txt")
    # Typed ab, backspace, c: the b is erased on the screen and never read.
    session.send("(quote ab")
    session.expect_exact("(quote ab")
    session.send("\x7f")
    session.expect_exact(ERASE)
    session.send("c)\r")
    session.expect_exact("c)\r\nAC\r\n> ")
    # A tab after "> " fills to column 8 with six spaces; one backspace
    # takes all six away. Another on the empty line writes nothing.
    session.send("\t")
    session.expect_exact(" " * 6)
    session.send("\x7f")
    session.expect_exact(ERASE * 6)
    session.send("\x7f7\r")
    session.expect_exact("7\r\n7\r\n> ")
    check(session.before == "", "backspace on an empty line wrote %r" % session.before)
    end_with_ctrl_z(session)
    with open(os.path.join(folder, "log.txt"), "rb") as f:
        log = f.read()
    check(log.count(b"(quote ac)\r\n") == 1 and b"ab" not in log and b"AC\r\n" in log,
          "transcript holds %r" % log)


def test_break_keys_while_printing(opts, folder):
    session = start_quirn(opts, folder)
    session.send(ENDLESS_PRINTING)
    session.expect(r"\r\n\d{3,}\r\n")
    session.send("\x02")
    session.expect_exact("break: BREAK\r\n")
    session.expect_exact("1:> ")
    session.send("(continue)\r")
    session.expect_exact("[ continue from break loop ]\r\n")
    session.expect(r"\r\n(\d+)\r\n(\d+)\r\n")
    first, second = (int(n) for n in session.match.groups())
    check(first >= 100 and second == first + 1,
          "printing did not go on after CONTINUE: %d, %d" % (first, second))
    session.send("\x03")
    session.expect_exact("[ back to the top level ]\r\n> ")
    session.send("(quote done)\r")
    session.expect_exact("DONE\r\n> ")
    end_with_ctrl_z(session)


def test_break_keys_in_a_silent_go_loop(opts, folder):
    # A loop whose only exit is a GO statement of its own body, and which
    # writes nothing: the break keys are still polled on the way.
    session = start_quirn(opts, folder)
    session.send("(prog ((i 0)) top (setq i (1+ i)) (go top))\r")
    session.expect_exact("(go top))\r\n")
    session.send("\x02")
    session.expect_exact("break: BREAK\r\n")
    session.expect_exact("1:> ")
    session.send("(< 1000 i)\r")
    session.expect_exact("T\r\n1:> ")
    session.send("(continue)\r")
    session.expect_exact("[ continue from break loop ]\r\n")
    session.send("\x03")
    session.expect_exact("[ back to the top level ]\r\n> ")
    end_with_ctrl_z(session)


def test_dos_command_sees_normal_modes(opts, folder):
    shell = start_quirn_in_shell(opts, folder)
    shell.send('(dos "stty -a")\r')
    shell.expect(r"\r\nT\r\n> ")
    modes = set(shell.before.split())
    for mode in ("icanon", "echo", "isig", "icrnl", "ixon", "opost"):
        check(mode in modes, "%s is off while a DOS command runs: %r" % (mode, shell.before))
    # Raw again afterwards: the tab arrives at once and is echoed as spaces.
    shell.send("\t")
    shell.expect_exact(" " * 6)
    shell.send("\x7f")
    shell.expect_exact(ERASE * 6)
    shell.send("\x1a")
    outcome, status = expect_shell_report(shell)
    check(outcome == "kept" and status == 0, "after Ctrl-Z: modes %s, status %d" % (outcome, status))


def test_signal_restores_terminal(opts, folder):
    shell = start_quirn_in_shell(opts, folder)
    # The command's parent is quirn itself.
    shell.send('(dos "echo quirn is $PPID")\r')
    shell.expect(r"quirn is (\d+)")
    pid = int(shell.match.group(1))
    shell.expect_exact("T\r\n> ")
    os.kill(pid, signal.SIGTERM)
    outcome, status = expect_shell_report(shell)
    check(outcome == "kept" and status == 128 + signal.SIGTERM,
          "after SIGTERM: modes %s, status %d" % (outcome, status))


if __name__ == "__main__":
    sys.exit(run_cases([
        test_line_editing_and_transcript,
        test_break_keys_while_printing,
        test_break_keys_in_a_silent_go_loop,
        test_dos_command_sees_normal_modes,
        test_signal_restores_terminal,
    ]))
