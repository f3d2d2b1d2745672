"""quirn driven by the real programs Linux users put in front of a REPL:
Emacs's inferior Lisp (comint over a pseudo-terminal, a defun sent with
C-M-x) and rlwrap -a (its own line editing and history). A case is skipped
only when its program is not installed."""
import os
import shutil
import subprocess
import sys

import pexpect

from harness import WAIT_SECONDS, check, child_env, run_cases, spawn

UP_ARROW = "\x1b[A"

# Starts inferior Lisp on the program named after the script, sends a defun
# the way C-M-x does (lisp-eval-defun), then a call, and prints the buffer.
INFERIOR_LISP_RUN = r"""
(require 'inf-lisp)
(let* ((program (car command-line-args-left))
       (buffer (save-window-excursion (run-lisp program) (current-buffer)))
       (process (get-buffer-process buffer)))
  (defun wait-for (text)
    (let ((deadline (+ (float-time) %d)))
      (while (and (< (float-time) deadline)
                  (not (with-current-buffer buffer
                         (save-excursion (goto-char (point-min))
                                         (search-forward text nil t)))))
        (accept-process-output process 0.1))))
  (wait-for "> ")
  (with-temp-buffer
    (lisp-mode)
    (insert "(defun square (x)\n  (* x x))\n")
    (goto-char (point-min))
    (forward-char 3)
    (lisp-eval-defun))
  (wait-for "SQUARE")
  (comint-send-string process "(square 12)\n")
  (wait-for "144")
  (princ (with-current-buffer buffer (buffer-string))))
""" % WAIT_SECONDS


def skip_without(program):
    if shutil.which(program):
        return False
    print("skipped: %s is not installed" % program)
    return True


def test_emacs_inferior_lisp(opts, folder):
    if skip_without("emacs"):
        return
    script = os.path.join(folder, "run.el")
    with open(script, "w") as f:
        f.write(INFERIOR_LISP_RUN)
    run = subprocess.run(["emacs", "--batch", "-Q", "-l", script, opts.quirn], cwd=folder,
                         env=child_env({"HOME": folder}), stdin=subprocess.DEVNULL,
                         capture_output=True, timeout=3 * WAIT_SECONDS)
    shown = run.stdout.decode("latin-1")
    check(run.returncode == 0 and "> (defun square (x)\n1>   (* x x))\nSQUARE\n" in shown
          and "> (square 12)\n144\n> " in shown,
          "status %d, the buffer holds %r, errors %r" % (run.returncode, shown, run.stderr))


def test_rlwrap(opts, folder):
    if skip_without("rlwrap"):
        return
    session = spawn("rlwrap", ["-a", opts.quirn], cwd=folder, env=child_env({"HOME": folder}))
    session.expect_exact("QUIRN version")
    session.expect_exact("> ")
    # rlwrap ends its first line with a line feed, later ones with a
    # carriage return: both are Enter.
    # (rlwrap passes quirn's output on with a carriage return of its own.)
    session.send("(setq a 40)\r")
    session.expect(r"\n40\r+\n")
    session.send("(+ a 2)\r")
    session.expect(r"\n42\r+\n")
    # The line comes back from rlwrap's history, and is read again.
    session.send(UP_ARROW + "\r")
    session.expect(r"\(\+ a 2\)\r+\n42\r+\n")
    session.send("\x04")
    session.expect(pexpect.EOF)
    session.close()
    check(session.exitstatus == 0, "exit status %r after Ctrl-D" % session.exitstatus)


if __name__ == "__main__":
    sys.exit(run_cases([
        test_emacs_inferior_lisp,
        test_rlwrap,
    ]))
