"""quirnpc at a real terminal (a pseudo-terminal): the emulated PC screen
drawn full-screen in the terminal's alternate screen, what the session
prints showing at its place on it, the view following the cursor on a
terminal shorter than 25 rows, graphics drawn with half blocks (or as
sixels where the terminal shows them), blinking characters with the
terminal's blink attribute, the PC key
codes of GET-KEY, the screen drawn anew when the terminal is resized, the
screen left and the terminal given back while quirnpc is suspended and
drawn anew after fg, and the terminal given back as it was at the end. A small
model of the terminal applies the output, so the checks read the screen a
person would see."""
import codecs
import fcntl
import re
import struct
import termios
import sys
import time

import pexpect

from harness import (WAIT_SECONDS, check, expect_shell_report, modes_now, run_cases, spawn, start_in_shell,
                     start_job, suspend_job)

ROWS, COLUMNS = 24, 80
F1 = "\x1bOP"
LEFT_ARROW = "\x1b[D"
UPPER_HALF_BLOCK = "\u2580"
CONTROL = re.compile(r"\x1b\[([0-9;?]*)([a-zA-Z])|([^\x1b])", re.S)


class Terminal:
    """The cells of the terminal and whether the alternate screen is up;
    understands what the renderer writes: cursor moves, clearing, colours
    (ignored) and the alternate screen."""

    def __init__(self):
        self.decoder = codecs.getincrementaldecoder("utf-8")()
        self.alternate = False
        self.redraws = 0  # screens cleared to be drawn anew
        self.clear()

    def clear(self):
        self.cells = [[" "] * COLUMNS for _ in range(ROWS)]
        self.row = self.column = 0

    def feed(self, text):
        text = self.decoder.decode(text.encode("latin-1"))
        for m in CONTROL.finditer(text):
            params, final, char = m.groups()
            if char is not None:
                self.put(char)
            elif final == "H":
                numbers = [int(n) for n in params.split(";")] if params else [1, 1]
                self.row, self.column = numbers[0] - 1, numbers[1] - 1
            elif final == "J":
                self.clear()
                self.redraws += 1
            elif params == "?1049":
                self.alternate = final == "h"
                self.clear()

    def put(self, char):
        if char == "\n":
            self.row = min(self.row + 1, ROWS - 1)
        elif char == "\r":
            self.column = 0
        elif char >= " " and self.column < COLUMNS:
            self.cells[self.row][self.column] = char
            self.column += 1

    def line(self, row):
        return "".join(self.cells[row]).rstrip()


def wait_until(session, terminal, condition, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while not condition():
        check(time.monotonic() < deadline, "%s never showed; screen:\n%s" % (
            what, "\n".join(terminal.line(r) for r in range(ROWS))))
        try:
            terminal.feed(session.read_nonblocking(65536, timeout=0.1))
        except pexpect.TIMEOUT:
            pass


def start_quirnpc(opts, folder):
    session = spawn(opts.quirnpc, cwd=folder)
    terminal = Terminal()
    wait_until(session, terminal, lambda: terminal.alternate and
               terminal.line(0).startswith("QUIRN version"), "the banner")
    return session, terminal


def test_dialogue_on_the_screen(opts, folder):
    session, terminal = start_quirnpc(opts, folder)
    session.send("(+ 40 2)\r")
    wait_until(session, terminal, lambda: terminal.line(2) == "42" and terminal.line(3) == ">",
               "the value on row 3")
    # 25 rows on a 24-row terminal: once the screen is full the view keeps
    # the cursor's row, the last, in sight.
    session.send("(dotimes (i 30) (print i))\r")
    wait_until(session, terminal, lambda: terminal.line(ROWS - 2) == "NIL" and
               terminal.line(ROWS - 1) == ">", "the prompt on the last row")
    session.send("(get-key)\r")
    session.send(F1)
    wait_until(session, terminal, lambda: terminal.line(ROWS - 2) == "187", "F1's code")
    session.send("(progn (mode 4) (line 0 199 319 199) (get-key))\r")
    wait_until(session, terminal, lambda: terminal.line(0) == UPPER_HALF_BLOCK * COLUMNS,
               "the line along the top")
    session.send("x")
    session.send("\x1a")
    wait_until(session, terminal, lambda: not terminal.alternate, "the normal screen")
    session.expect(pexpect.EOF)
    session.close()
    check(session.exitstatus == 0, "exit status %r after Ctrl-Z" % session.exitstatus)


def test_arrow_key_at_the_input_line(opts, folder):
    # An extended key throws the typed text away and reaches the reader as
    # 128 + its scan code: the left arrow (scan 75) is 203.
    session, terminal = start_quirnpc(opts, folder)
    session.send("(list 1")
    session.send(LEFT_ARROW)
    wait_until(session, terminal, lambda: any(
        terminal.line(r) == "error: illegal character - 203" for r in range(ROWS)),
        "the illegal character report")
    session.send("\x1a")
    session.expect(pexpect.EOF)
    session.close()
    check(session.exitstatus == 0, "exit status %r after Ctrl-Z" % session.exitstatus)


def test_blinking_cell_has_the_blink_attribute(opts, folder):
    # An A poked at row 10, column 20 with attribute 8Eh (yellow on black,
    # blinking) and a B two columns on with 0Eh: the colours set before
    # each are the same but for SGR 5, the terminal's blink.
    session, terminal = start_quirnpc(opts, folder)
    cell = lambda row, column: -1207959552 + 2 * (row * 80 + column)
    session.send("(progn (poke %d %d) (poke %d %d) (get-key))\r" % (
        cell(10, 20), ord("A") + 256 * 0x8E, cell(10, 22), ord("B") + 256 * 0x0E))
    session.expect(r"\x1b\[0([;\d]*)mA")
    blinking = session.match.group(1)
    session.expect(r"\x1b\[0([;\d]*)mB")
    steady = session.match.group(1)
    check(blinking == steady + ";5", "the blinking A is drawn with %r, the steady B with %r" % (blinking, steady))
    session.send("x\x1a")
    session.expect(pexpect.EOF)
    session.close()


def test_redrawn_on_resize_while_waiting(opts, folder):
    # Code 254 is the black square; a resize while quirnpc waits for a key
    # draws the whole screen anew at once.
    session, terminal = start_quirnpc(opts, folder)
    session.send("(write-char 254)\r")
    wait_until(session, terminal, lambda: terminal.line(2) == "\u25a0254", "the square")
    redraws = terminal.redraws
    session.setwinsize(ROWS, COLUMNS - 10)
    wait_until(session, terminal, lambda: terminal.redraws > redraws and
               terminal.line(0).startswith("QUIRN version") and terminal.line(2) == "\u25a0254",
               "the screen drawn anew")
    session.send("\x1a")
    session.expect(pexpect.EOF)
    session.close()


def test_screen_left_while_suspended(opts, folder):
    # Suspended (kill -TSTP), quirnpc leaves its screen for the shell's and
    # gives the terminal back; after fg it takes both again and draws the
    # whole screen anew.
    shell = start_job(opts.quirnpc, folder)
    terminal = Terminal()
    wait_until(shell, terminal, lambda: terminal.alternate and terminal.line(0).startswith("QUIRN version"),
               "the banner")
    shell.send("(+ 40 2)\r")
    wait_until(shell, terminal, lambda: terminal.line(2) == "42", "the value on row 3")
    suspend_job(shell)
    terminal.feed(shell.before)
    check(not terminal.alternate, "quirnpc kept its screen while stopped")
    check(modes_now(shell) == "kept", "the terminal was not given back while quirnpc was stopped")
    shell.expect_exact("sh$ ")
    shell.sendline("fg")
    wait_until(shell, terminal, lambda: terminal.alternate and terminal.line(0).startswith("QUIRN version")
               and terminal.line(2) == "42" and terminal.line(3) == ">", "the screen drawn anew")
    # Raw again: the keys reach quirnpc at once, and the tab is its two
    # columns of the line, not the terminal's own echo.
    shell.send("(+ 1\t2)")
    wait_until(shell, terminal, lambda: terminal.line(3) == "> (+ 1  2)", "the line typed")
    shell.send("\r")
    wait_until(shell, terminal, lambda: terminal.line(4) == "3", "its value")
    shell.send("\x1a")
    shell.expect_exact("sh$ ")
    check(modes_now(shell) == "kept", "quirnpc left the terminal's modes changed")


def decode_sixels(data):
    """The pixels of one sixel image (the text between "q" and the string
    terminator): its raster size and a map of (x, y) to colour register."""
    pixels, width, height = {}, 0, 0
    x = y = register = 0
    for m in re.finditer(r'"(\d+);(\d+);(\d+);(\d+)|#(\d+)(;[\d;]+)?|!(\d+)(.)|([$-])|([?-~])', data):
        raster, chosen, definition, count, repeated, move, single = (
            m.group(3), m.group(5), m.group(6), m.group(7), m.group(8), m.group(9), m.group(10))
        if raster:
            width, height = int(m.group(3)), int(m.group(4))
        elif chosen is not None:
            if definition is None:
                register = int(chosen)
        elif move == "$":
            x = 0
        elif move == "-":
            x, y = 0, y + 6
        else:
            n, c = (int(count), repeated) if count else (1, single)
            for _ in range(n):
                bits = ord(c) - 63
                for row in range(6):
                    if bits >> row & 1:
                        pixels[x, y + row] = register
                x += 1
    return width, height, pixels


def test_graphics_as_sixels(opts, folder):
    # A terminal that announces sixels (device attribute 4) and tells its
    # size in pixels, 804 x 484 for 80 x 24 cells of 10 x 20 and a border
    # of 2 around them (as xterm counts it), gets the graphics screen as one
    # image in the monitor's shape that leaves the last row free.
    session = spawn(opts.quirnpc, cwd=folder)
    session.expect_exact("\x1b[c")
    fcntl.ioctl(session.child_fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 804, 484))
    session.send("\x1b[?63;1;4c")
    session.send("(progn (mode 6) (line 0 0 639 0) (line 0 199 319 199) (get-key))\r")
    session.expect(r"\x1bPq(.*?)\x1b\\")
    width, height, pixels = decode_sixels(session.match.group(1))
    check((width, height) == (613, 460), "image of %d x %d" % (width, height))
    # y runs upwards: the half-width line at 199 is the top row.
    left_half = [1 if x * 640 // width < 320 else 0 for x in range(width)]
    rows = {name: [pixels.get((x, y)) for x in range(width)]
            for name, y in (("top", 0), ("middle", height // 2), ("bottom", height - 1))}
    check(rows == {"top": left_half, "middle": [0] * width, "bottom": [1] * width},
          "rows drawn: %r" % {name: sorted(set(row)) for name, row in rows.items()})
    session.send("x\x1a")
    session.expect(pexpect.EOF)
    session.close()


def test_terminal_modes_kept(opts, folder):
    shell = start_in_shell(opts.quirnpc, folder)
    shell.expect_exact("\x1b[?1049h")
    shell.send("(exit)\r")
    shell.expect_exact("\x1b[?1049l")
    outcome, status = expect_shell_report(shell)
    check(outcome == "kept" and status == 0, "after EXIT: modes %s, status %d" % (outcome, status))


if __name__ == "__main__":
    sys.exit(run_cases([
        test_dialogue_on_the_screen,
        test_arrow_key_at_the_input_line,
        test_blinking_cell_has_the_blink_attribute,
        test_redrawn_on_resize_while_waiting,
        test_screen_left_while_suspended,
        test_graphics_as_sixels,
        test_terminal_modes_kept,
    ]))
