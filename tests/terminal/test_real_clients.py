"""quirn driven by the real programs Linux users put in front of a REPL:
Emacs's inferior Lisp (comint over a pseudo-terminal, a defun sent with
C-M-x) and rlwrap -a (its own line editing and history); and quirnpc's
graphics in a real xterm that shows sixels (-ti vt340, on Xvfb). A case is
skipped only when its programs are not installed (and fails then in CI)."""
import os
import struct
import subprocess
import sys
import time

import pexpect

from harness import FIB_DEFINITION, WAIT_SECONDS, busy_fib_argument, check, child_env, require_programs, run_cases, spawn

UP_ARROW = "\x1b[A"

# Starts inferior Lisp on the program named after the script, puts the
# source in a Lisp buffer and sends it with the given command (at the
# third character of the buffer), then sends a call and prints the buffer.
INFERIOR_LISP_RUN = r"""
(require 'inf-lisp)
(let* ((program (car command-line-args-left))
       (buffer (save-window-excursion (run-lisp program) (current-buffer)))
       (process (get-buffer-process buffer)))
  (defun wait-for (text)
    (let ((deadline (+ (float-time) %(wait)d)))
      (while (and (< (float-time) deadline)
                  (not (with-current-buffer buffer
                         (save-excursion (goto-char (point-min))
                                         (search-forward text nil t)))))
        (accept-process-output process 0.1))))
  (wait-for "> ")
  (with-temp-buffer
    (lisp-mode)
    (insert %(source)s)
    (goto-char (point-min))
    (forward-char 3)
    %(send)s)
  (wait-for %(defined)s)
  (comint-send-string process %(call)s)
  (wait-for %(answer)s)
  (princ (with-current-buffer buffer (buffer-string))))
"""


def elisp_string(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")


def run_inferior_lisp(opts, folder, source, send, defined, call, answer):
    """The buffer of an inferior Lisp session that was sent `source` with
    the Emacs command `send`, waited for `defined`, then sent `call` and
    waited for `answer`."""
    script = os.path.join(folder, "run.el")
    with open(script, "w") as f:
        f.write(INFERIOR_LISP_RUN % {"wait": WAIT_SECONDS, "source": elisp_string(source), "send": send,
                                     "defined": elisp_string(defined), "call": elisp_string(call),
                                     "answer": elisp_string(answer)})
    run = subprocess.run(["emacs", "--batch", "-Q", "-l", script, opts.quirn], cwd=folder,
                         env=child_env({"HOME": folder}), stdin=subprocess.DEVNULL,
                         capture_output=True, timeout=3 * WAIT_SECONDS)
    check(run.returncode == 0, "status %d, errors %r" % (run.returncode, run.stderr))
    return run.stdout.decode("latin-1")


# Rows at the top and bottom of the xterm window that hold its border.
BORDER = 10
# xterm's border inside its window, in pixels, set on its command line so
# that the place of its cells in the window is known.
INTERNAL_BORDER = 2
SCREEN_ROWS = 25
# One horizontal line across the middle of the 640 x 200 screen, and text on
# its top row.
SIXEL_SCENE = b'(mode 6)\n(line 0 100 639 100)\n(set-cursor 0 0)\n(princ "TOP ROW")\n(get-key)\n'


def screenshot(display):
    """The X screen as rows of (red, green, blue), from xwd's ZPixmap."""
    data = subprocess.run(["xwd", "-root", "-silent", "-display", display],
                          capture_output=True, timeout=WAIT_SECONDS).stdout
    if len(data) < 100:
        return []
    fields = struct.unpack(">25I", data[:100])
    header, width, height, bytes_per_line, colors = fields[0], fields[4], fields[5], fields[12], fields[19]
    start = header + colors * 12
    return [[tuple(data[start + y * bytes_per_line + 4 * x + i] for i in (2, 1, 0)) for x in range(width)]
            for y in range(height)]


def is_light(pixel):
    return sum(pixel) > 600


def lines_in_picture(rows):
    """(length, thickness) of each horizontal run of light rows (200 light
    pixels or more) inside the window, away from its borders, with dark
    picture (200 dark pixels or more) four pixels above and below it."""
    light = [sum(1 for p in row if is_light(p)) for row in rows]
    dark = [sum(1 for p in row if sum(p) < 100) for row in rows]
    window_end = max([y for y in range(len(rows)) if light[y] > 0], default=0)
    found = []
    y = 0
    while y < window_end - BORDER:
        top = y
        while y < len(rows) and light[y] >= 200:
            y += 1
        if y > top and top >= BORDER and y <= window_end - BORDER and dark[top - 4] >= 200 \
                and dark[y + 3] >= 200:
            found.append((light[top], y - top))
        y += 1
    return found


def light_in_cells(rows):
    """The light pixels of xterm's cells (its window inside the white
    internal border, the screen around it being black): those of its top
    row, and the others that lie in no row of a horizontal line (200 light
    pixels or more)."""
    light = [(x, y) for y, row in enumerate(rows) for x, p in enumerate(row) if is_light(p)]
    if not light:
        return 0, 0
    left = min(x for x, _ in light) + INTERNAL_BORDER
    right = max(x for x, _ in light) - INTERNAL_BORDER
    top = min(y for _, y in light) + INTERNAL_BORDER
    bottom = max(y for _, y in light) - INTERNAL_BORDER
    row_height = (bottom - top + 1) // SCREEN_ROWS
    cells = [(x, y) for x, y in light if left <= x <= right and top <= y <= bottom]
    in_top_row = sum(1 for _, y in cells if y < top + row_height)
    line_rows = {y for y in range(top, bottom + 1) if sum(1 for p in rows[y] if is_light(p)) >= 200}
    elsewhere = sum(1 for _, y in cells if y >= top + row_height and y not in line_rows)
    return in_top_row, elsewhere


def test_xterm_sixels(opts, folder):
    require_programs("Xvfb", "xterm", "xwd")
    with open(os.path.join(folder, "scene.lsp"), "wb") as f:
        f.write(SIXEL_SCENE)
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    xterm = None
    try:
        display = ":" + os.read(read_end, 16).decode().strip()
        xterm = subprocess.Popen(["xterm", "-ti", "vt340", "-geometry", "80x25+0+0",
                                  "-b", str(INTERNAL_BORDER), "-e", opts.quirnpc, "scene.lsp"], cwd=folder,
                                 env=child_env({"DISPLAY": display}), stderr=subprocess.DEVNULL)
        # The line, one or two scan lines thick as the CGA's pixels are in
        # the picture, where half blocks would make it half a cell thick.
        # (Until the terminal's answer has come, the picture may be drawn
        # in half blocks for a moment.) The image keeps off the last row,
        # where it would scroll the top row away, and the cells around it
        # show the screen's background, black, not xterm's white.
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            time.sleep(0.5)
            rows = screenshot(display)
            lines, (in_top_row, elsewhere) = lines_in_picture(rows), light_in_cells(rows)
            shown = len(lines) == 1 and lines[0][1] <= 3 and in_top_row > 0 and elsewhere == 0
            if shown or time.monotonic() > deadline:
                break
        check(shown, "lines on the screen (length, thickness): %r; light pixels on the top row %d, "
              "elsewhere %d" % (lines, in_top_row, elsewhere))
    finally:
        os.close(read_end)
        for process in (xterm, server):
            if process:
                process.kill()
                process.wait()


def test_emacs_inferior_lisp(opts, folder):
    require_programs("emacs")
    shown = run_inferior_lisp(opts, folder, "(defun square (x)\n  (* x x))\n", "(lisp-eval-defun)",
                              "SQUARE", "(square 12)\n", "144")
    check("> (defun square (x)\n1>   (* x x))\nSQUARE\n" in shown and "> (square 12)\n144\n> " in shown,
          "the buffer holds %r" % shown)


# A buffer of definitions sent whole with C-c C-r (lisp-eval-region): the
# later ones arrive while the earlier ones are evaluated and answered, the
# first of them after a computation of BUSY_SECONDS at the least.
DEFINITIONS = 50
BUSY_SECONDS = 0.2


def test_emacs_sends_a_buffer_of_definitions(opts, folder):
    require_programs("emacs")
    busy = "%s\n(fib %d)\n" % (FIB_DEFINITION, busy_fib_argument(opts.quirn, BUSY_SECONDS))
    source = busy + "".join("(defun f%d (x)\n  (+ x %d))\n" % (n, n) for n in range(1, DEFINITIONS + 1))
    call = "(+%s)\n" % "".join("\n (f%d 0)" % n for n in range(1, DEFINITIONS + 1))
    total = str(DEFINITIONS * (DEFINITIONS + 1) // 2)
    shown = run_inferior_lisp(opts, folder, source, "(lisp-eval-region (point-min) (point-max))",
                              "F%d" % DEFINITIONS, call, total + "\n")
    defined = [n for n in range(1, DEFINITIONS + 1) if "\nF%d\n" % n in shown]
    check(defined == list(range(1, DEFINITIONS + 1)) and "\n%s\n> " % total in shown,
          "defined %r; the buffer ends %r" % (defined, shown[-300:]))


def test_rlwrap(opts, folder):
    require_programs("rlwrap")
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
    # The first Ctrl-C stops an endless loop.
    session.send("(prog () top (go top))\r")
    session.expect_exact("(go top))")
    session.send("\x03")
    session.expect_exact("[ back to the top level ]", timeout=2)
    session.send("\x04")
    session.expect(pexpect.EOF)
    session.close()
    check(session.exitstatus == 0, "exit status %r after Ctrl-D" % session.exitstatus)


if __name__ == "__main__":
    sys.exit(run_cases([
        test_emacs_inferior_lisp,
        test_emacs_sends_a_buffer_of_definitions,
        test_rlwrap,
        test_xterm_sixels,
    ]))
