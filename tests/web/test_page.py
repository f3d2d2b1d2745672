"""The web page in headless Chromium, served by web/serve.py on 127.0.0.1:
quirnpc's screen read through the adapter memory the worker sends, a key
read 100 calls deep, the PC's keys, the break keys during an endless loop,
deep recursion and deep structures in the worker's small stack, the canvas
against the native quirnpc's --screen-png image of the same program (text
and both graphics modes, pixel for pixel), the blinking cursor, files
written by a program downloaded and kept across a reload, an upload, a
paste, the editor (a file edited and Run, a program opened from a link and
one made into a link, the example gallery, the break keys from outside the
screen and the Stop button, the layout beside and below the screen), the
console build in the terminal emulator, and the page that is not
cross-origin isolated; blinking characters and their rate, the canvas's
size at several windows, and the manual's page: its links, and its
examples' links that open them in the editor. With --screenshot, also the
picture the README shows.

usage: test_page.py --site BUILD/site --quirnpc NATIVE_QUIRNPC [--screenshot PNG]
"""
import argparse
import base64
import json
import os
import random
import shutil
import signal
import statistics
import string
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.parse
import zlib

from browser import Browser, BrowserError, Server

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "lisp"))
from run_transcripts import png_rgb_pixels  # noqa: E402 (found through the path above)
sys.path.insert(0, os.path.join(ROOT, "tests", "doc"))
import run_manual_examples  # noqa: E402 (found through the path above)

INIT_FILE = os.path.join(ROOT, "web", "init.lsp")
EXAMPLES = os.path.join(ROOT, "examples")
MANUAL = os.path.join(ROOT, "doc", "manual.md")
# Longest wait for any one thing the page should show.
WAIT_SECONDS = 30
# The whole run stops, whatever hangs, after this long.
RUN_LIMIT_SECONDS = 600
PROMPT = "> "
BANNER = "QUIRN version"
PICTURE_WIDTH, PICTURE_HEIGHT = 640, 400

# Programs drawn both on the page and by the native quirnpc; each ends in a
# wait for a key, when the picture is compared, and leaves on that key.
PICTURES = [
    ("text, inverse video and a box character",
     '(progn (write-char 201) (set-inverse t) (princ "Inverse") (set-inverse nil) (get-key) (exit))'),
    ("mode 4, palette 1 on blue, a circle and a line",
     "(progn (mode 4) (colors 3 1 1) (circle 160 100 60) (line 0 0 319 199) (get-key) (exit))"),
    ("mode 6, a circle",
     "(progn (mode 6) (circle 320 100 80) (get-key) (exit))"),
]


class Failure(Exception):
    pass


class RunLimit(BaseException):
    """The whole run took too long: raised by the alarm, past every case's
    handler, so that the browser and the server are still closed."""


def stop_the_run(signum, frame):
    raise RunLimit(f"the run took more than {RUN_LIMIT_SECONDS} s")


def check(condition, message):
    if not condition:
        raise Failure(message)


class Page:
    """The browser on one of the site's pages, with the helpers the cases use."""

    def __init__(self, browser, url):
        self.browser = browser
        self.url = url

    def open(self, name="index.html"):
        self.browser.open(self.url + name)
        self.wait("window.quirn && quirn.session && quirn.session.idle")
        if name == "index.html":
            self.wait_for_editor()

    def wait(self, expression):
        return self.browser.wait_for(expression, WAIT_SECONDS)

    def evaluate(self, expression):
        return self.browser.evaluate(expression)

    def screen_text(self):
        return self.evaluate("quirn.screen.text()")

    def wait_for_text(self, text, reader="quirn.screen.text()"):
        """Waits for lines of text on the screen; the screen's lines are
        read without their trailing blanks, and so are the lines given."""
        text = "\n".join(line.rstrip() for line in text.split("\n"))
        try:
            self.wait(f"{reader}.includes({json.dumps(text)})")
        except BrowserError:
            raise Failure(f"{text!r} never showed; the screen:\n{self.evaluate(reader)}")

    def focus_screen(self):
        self.evaluate("document.getElementById('screen').focus()")

    def type(self, text):
        self.browser.type_text(text)

    def control(self, letter):
        self.browser.key(letter, "Key" + letter.upper(), chr(ord(letter.upper()) - 64),
                         ord(letter.upper()), modifiers=2)

    def restart(self):
        """A fresh run of the program, waiting at its first prompt."""
        self.evaluate("document.getElementById('restart').click()")
        self.wait("quirn.session.idle")
        self.focus_screen()

    def enter_line(self, line):
        """Types a line and waits until the program has taken every key and
        waits for the next."""
        self.type(line + "\n")
        self.wait("quirn.session.idle")

    def download(self, name):
        """The bytes the file panel's Download button of a file gives."""
        with tempfile.TemporaryDirectory() as folder:
            self.browser.command("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder},
                                 page=False)
            self.evaluate(f"document.querySelector('#file-list tr[data-name={json.dumps(name)}] button').click()")
            path = os.path.join(folder, name)
            deadline = time.monotonic() + WAIT_SECONDS
            while not os.path.exists(path):
                check(time.monotonic() < deadline, f"{name} was not downloaded")
                time.sleep(0.05)
            with open(path, "rb") as f:
                return f.read()

    def wait_until_running(self):
        """Waits until the program has taken every key and runs on."""
        self.wait("!quirn.session.waiting && quirn.session.keysTaken === quirn.session.keysSent")

    def click(self, selector):
        self.evaluate(f"document.querySelector({json.dumps(selector)}).click()")

    def open_link(self, link):
        """Opens a link to the page anew (a link that differs only in its
        fragment would not load it again) and waits for its editor."""
        self.browser.open("about:blank")
        self.browser.open(link)
        self.wait("quirn.session.idle")
        self.wait_for_editor()

    def wait_for_editor(self):
        """Waits until the editor has its first file open."""
        self.wait("window.quirn && quirn.editor !== undefined && quirn.editor.savedText !== null")

    def editor_text(self):
        return self.evaluate("quirn.editor.text")

    def set_editor_text(self, text):
        self.evaluate("quirn.editor.view.dispatch({changes: {from: 0, to: quirn.editor.view.state.doc.length,"
                      f" insert: {json.dumps(text)}}}}})")

    def editor_status(self):
        return self.evaluate("document.getElementById('editor-status').textContent")

    def file_text(self, name):
        """A file of the program's file system, its bytes as characters."""
        return self.evaluate(f"String.fromCharCode(...quirn.session.files.get({json.dumps(name)}).data)")

    def canvas_picture(self, cursor):
        """The canvas drawn now, with or without the cursor, as RGB bytes."""
        data = self.evaluate(f"""(() => {{
            quirn.screen.draw({str(cursor).lower()});
            const image = document.getElementById('screen').getContext('2d')
                .getImageData(0, 0, {PICTURE_WIDTH}, {PICTURE_HEIGHT}).data;
            let bytes = '';
            for (let i = 0; i < image.length; i += 4)
                bytes += String.fromCharCode(image[i], image[i + 1], image[i + 2]);
            return btoa(bytes);
        }})()""")
        return base64.b64decode(data)


def native_picture(quirnpc, program, folder):
    """What the native quirnpc's screen image shows after the program, as
    RGB bytes: run in a folder with the page's init.lsp, as the page runs."""
    shutil.copy(INIT_FILE, folder)
    image = os.path.join(folder, "screen.png")
    subprocess.run([quirnpc, f"--screen-png={image}"], input=(program + "\n").encode(), cwd=folder,
                   stdout=subprocess.DEVNULL, timeout=WAIT_SECONDS, check=True)
    pixels = png_rgb_pixels(image)
    check(len(pixels) == PICTURE_WIDTH * PICTURE_HEIGHT * 3, "the native image is not 640x400")
    return pixels


def pixel(picture, x, y):
    at = (y * PICTURE_WIDTH + x) * 3
    return tuple(picture[at:at + 3])


def differences(a, b):
    """The (x, y) of every pixel in which two pictures differ."""
    return [(i // 3 % PICTURE_WIDTH, i // 3 // PICTURE_WIDTH) for i in range(0, len(a), 3)
            if a[i:i + 3] != b[i:i + 3]]


# The cases: each gets the page open at a prompt.

def test_expression_on_the_screen(page, opts):
    page.wait_for_text(BANNER)
    page.enter_line("(+ 1 2)")
    page.wait_for_text("> (+ 1 2)\n3\n> ")


def test_library_module_loads_from_its_folder(page, opts):
    page.enter_line('(load "sort" nil)')
    page.enter_line("(sort (list 3 1 2) (function <))")
    page.wait_for_text("> (sort (list 3 1 2) (function <))\n(1 2 3)\n> ")


def test_key_read_100_calls_deep(page, opts):
    page.enter_line("(defun deep (n) (if (= n 0) (get-key) (deep (- n 1))))")
    page.enter_line("(deep 100)")
    page.type("A")
    page.wait_for_text("> (deep 100)\n65\n> ")


# The PC's scan codes of the extended keys, by the browser's key names, and
# the Windows key code the browser sends with each; GET-KEY answers 128 +
# the scan code in quirnpc.
EXTENDED_KEYS = {
    "F1": (59, 112), "F2": (60, 113), "F3": (61, 114), "F4": (62, 115), "F5": (63, 116),
    "F6": (64, 117), "F7": (65, 118), "F8": (66, 119), "F9": (67, 120), "F10": (68, 121),
    "Home": (71, 36), "ArrowUp": (72, 38), "PageUp": (73, 33), "ArrowLeft": (75, 37),
    "ArrowRight": (77, 39), "End": (79, 35), "ArrowDown": (80, 40), "PageDown": (81, 34),
    "Insert": (82, 45), "Delete": (83, 46),
}
# Other keys as the browser sends them, and what GET-KEY answers for each:
# (key, code, text, key code, modifiers, answer).
OTHER_KEYS = [
    ("2", "Digit2", "", 50, 2, 0),
    ("Escape", "Escape", "", 27, 0, 27),
    ("\u00e9", "", "\u00e9", 0, 0, 130),
    ("@", "KeyQ", "@", 81, 3, 64),   # AltGr-Q on a German keyboard
]
# Answers shown on one row of the screen.
ANSWERS_PER_ROW = 8


def test_keys_reach_get_key(page, opts):
    # Every extended key of the page's own table (SCAN_CODES, web/page/keys.js),
    # then the others, read by one loop of GET-KEY.
    table = page.evaluate("Object.keys(SCAN_CODES)")
    check(sorted(table) == sorted(EXTENDED_KEYS), f"the page's table has the keys {sorted(table)}")
    keys = [(name, name, "", EXTENDED_KEYS[name][1], 0, 128 + EXTENDED_KEYS[name][0]) for name in table]
    keys += OTHER_KEYS
    page.enter_line(f"(dotimes (i {len(keys)}) (princ (get-key))"
                    f" (if (= (rem (1+ i) {ANSWERS_PER_ROW}) 0) (terpri) (princ \" \")))")
    shown = ""
    for i, (key, code, text, key_code, modifiers, answer) in enumerate(keys):
        page.browser.key(key, code, text, key_code, modifiers)
        shown += str(answer) + ("\n" if (i + 1) % ANSWERS_PER_ROW == 0 else " ")
    page.wait_for_text(shown + "NIL\n> ")


def test_break_keys_stop_an_endless_loop(page, opts):
    page.type("(prog () top (go top))\n")
    page.wait_until_running()
    page.control("b")
    page.wait_for_text("break: BREAK")
    page.wait_for_text("1:> ")
    page.type("(continue)\n")
    page.wait_for_text("[ continue from break loop ]")
    check(not page.evaluate("quirn.session.waiting"), "the loop did not go on after CONTINUE")
    page.control("c")
    page.wait_for_text("[ back to the top level ]\n> ")
    page.enter_line("'after")
    page.wait_for_text("> 'after\nAFTER\n> ")


# Four lines, 204 keys in all, typed while a loop runs: Ctrl-B then opens a
# break loop, which reads them all, in order.
TYPED_AHEAD = ["(length '(%s))" % " ".join([letter] * 19) for letter in "abcd"]


def test_keys_typed_while_a_loop_runs_all_arrive(page, opts):
    page.type("(prog () top (go top))\n")
    page.wait_until_running()
    page.type("".join(line + "\n" for line in TYPED_AHEAD))
    page.wait_until_running()
    page.control("b")
    page.wait_for_text("break: BREAK\n" + "".join(f"1:> {line}\n19\n" for line in TYPED_AHEAD) + "1:> ")
    page.control("c")
    page.wait_for_text("[ back to the top level ]\n> ")


# Deep recursion and deep structures in the worker, whose stack is small:
# each reports its error (or gives its answer) and the program goes on.
DEEP_DEFINITIONS = [
    "(defun r (n) (if (= n 0) 0 (+ 1 (r (- n 1)))))",
    "(defun deep (n) (let ((x nil)) (dotimes (i n) (setq x (list x))) x))",
    "(defun nest (n) (let ((q (cons nil nil))) (dotimes (i n) (write-char 40 q))"
    " (write-char 97 q) (dotimes (i n) (write-char 41 q)) q))",
    "(null (setq d (deep 20000)))",
]
DEEP_CASES = [
    ("(r 100000)", "error: evaulation stack overflow"),
    ("(flatsize d)", "20005"),
    ("(flatc d)", "20005"),
    ("(equal d (deep 20000))", "error: nesting too deep - (EQUAL D (DEEP 20000))"),
    ("(subst 'a nil d)", "error: nesting too deep - (SUBST (QUOTE A) NIL D)"),
    ("(sublis '((nil . a)) d)", "error: nesting too deep - (SUBLIS (QUOTE ((NIL . A))) D)"),
    ("(read (nest 5000))", "error: evaulation stack overflow"),
]


def test_deep_structures_report_their_error(page, opts):
    for line in DEEP_DEFINITIONS:
        page.enter_line(line)
    for line, answer in DEEP_CASES:
        page.enter_line(line)
        page.wait_for_text(f"> {line}\n{answer}\n> ")
    check(page.evaluate("quirn.session.running"), "the program has stopped")


def test_canvas_matches_the_native_image(page, opts):
    for name, program in PICTURES:
        page.restart()
        page.enter_line(program)
        with tempfile.TemporaryDirectory() as folder:
            expected = native_picture(opts.quirnpc, program, folder)
        wrong = differences(page.canvas_picture(cursor=False), expected)
        check(not wrong, f"{name}: {len(wrong)} pixels differ, the first at {wrong[:3]}")
        page.type("x")
        page.wait("document.getElementById('status').textContent.includes('exit status 0')")


def test_cursor_blinks_under_its_cell(page, opts):
    page.enter_line("(progn (set-cursor 10 20) (get-key))")
    on, off = page.canvas_picture(cursor=True), page.canvas_picture(cursor=False)
    changed = differences(on, off)
    # Glyph lines 6 and 7 of row 10, column 20, each shown twice, 8 wide.
    expected = [(x, y) for y in range(10 * 16 + 12, 10 * 16 + 16) for x in range(160, 168)]
    check(sorted(changed) == sorted(expected), f"the cursor covers {changed[:4]}... ({len(changed)} pixels)")
    check(all(pixel(on, x, y) == (0xAA, 0xAA, 0xAA) for x, y in expected), "the cursor is not light grey")
    page.enter_line("x")


# The address of a text cell's two bytes (code, attribute) for POKE.
def cell_address(row, column):
    return f"(+ -1207959552 {2 * (row * 80 + column)})"


# A blinking character is shown for 16 frames of 60 Hz and hidden for 16.
BLINK_PHASE_MS = 16 * 1000 / 60
BLINK_SAMPLE_MS = 1500
FULL_BLOCK = 219
YELLOW, BLACK = (0xFF, 0xFF, 0x55), (0, 0, 0)


def test_blinking_cells_alternate(page, opts):
    # A full block, yellow on black, blinking at row 10, column 20, and a
    # steady one beside it; the canvas is read at every animation frame
    # for 1.5 s: the blinking cell is all yellow or all black, changing
    # every 16 frames, and the steady one stays yellow.
    page.enter_line(f"(progn (poke {cell_address(10, 20)} {FULL_BLOCK + 256 * 0x8E})"
                    f" (poke {cell_address(10, 22)} {FULL_BLOCK + 256 * 0x0E}) (set-cursor 24 0) (get-key))")
    samples = page.evaluate(f"""(async () => {{
        const context = document.getElementById('screen').getContext('2d');
        const colours = (x) => {{
            const data = context.getImageData(x, 160, 8, 16).data;
            const seen = new Set();
            for (let i = 0; i < data.length; i += 4) seen.add(`${{data[i]}},${{data[i + 1]}},${{data[i + 2]}}`);
            return [...seen];
        }};
        const samples = [];
        const start = performance.now();
        while (performance.now() - start < {BLINK_SAMPLE_MS}) {{
            const time = await new Promise(requestAnimationFrame);
            samples.push([time, colours(160), colours(176)]);
        }}
        return samples;
    }})()""")
    rgb = lambda colour: ",".join(map(str, colour))
    check(all(steady == [rgb(YELLOW)] for _, _, steady in samples), "the steady cell changed")
    shown = [blinking for _, blinking, _ in samples]
    check(all(cell in ([rgb(YELLOW)], [rgb(BLACK)]) for cell in shown), f"the blinking cell showed {shown[:3]}")
    changes = [samples[i][0] for i in range(1, len(samples)) if shown[i] != shown[i - 1]]
    check(len(changes) >= 3, f"the blinking cell changed {len(changes)} times in {BLINK_SAMPLE_MS} ms")
    interval = statistics.median(b - a for a, b in zip(changes, changes[1:]))
    check(abs(interval - BLINK_PHASE_MS) < BLINK_PHASE_MS * 0.15,
          f"the blinking cell changed every {interval:.0f} ms")
    page.enter_line("x")


# Windows (width, height, device pixel ratio) and the canvas's size and
# smoothing in them: the largest integer step of 640 x 480 device pixels in
# the room the layout gives the screen (at most 640 beside the editor, at
# most 960 above it), or below one step the largest 4:3 that fits, smoothed.
# The page's scroll bar is hidden meanwhile, so that the room above the
# editor is the window less the body's padding of 10 on each side.
CANVAS_SIZES = [
    (1280, 800, 1, (640, 480), "pixelated"),
    (980, 1000, 2, (960, 720), "pixelated"),
    (990, 1000, 1, (640, 480), "pixelated"),
    (1000, 360, 1, (480, 360), "auto"),
    (480, 400, 1, (460, 345), "auto"),
]


def test_canvas_fits_the_window(page, opts):
    page.evaluate("document.documentElement.style.overflow = 'hidden'")
    try:
        for width, height, ratio, size, rendering in CANVAS_SIZES:
            page.browser.command("Emulation.setDeviceMetricsOverride",
                                 {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})
            shown = page.wait(f"""(() => {{
                const canvas = document.getElementById('screen');
                const box = canvas.getBoundingClientRect();
                return box.width === {size[0]} && box.height === {size[1]} &&
                    getComputedStyle(canvas).imageRendering === {json.dumps(rendering)} && [box.width, box.height];
            }})()""")
            check(shown, f"{width} x {height}: the canvas is not {size}")
    except BrowserError:
        raise Failure(f"at {width} x {height} (ratio {ratio}) the canvas is " + str(page.evaluate(
            "(() => { const c = document.getElementById('screen'); const b = c.getBoundingClientRect();"
            " return [b.width, b.height, getComputedStyle(c).imageRendering]; })()")) + f", not {size} {rendering}")
    finally:
        page.browser.command("Emulation.clearDeviceMetricsOverride")
        page.evaluate("document.documentElement.style.overflow = ''")


def test_written_file_kept_across_a_reload(page, opts):
    check(page.evaluate("[...quirn.session.files.values()].every(file => !file.kept)"),
          "preloaded files are taken for written ones")
    page.enter_line("(let ((f (openo \"kept.lsp\"))) (print '(setq kept 42) f) (close f))")
    page.wait("quirn.session.store.all().then(files => files.some(f => f.name === 'kept.lsp'))")
    page.wait("document.querySelector('#file-list tr[data-name=\"kept.lsp\"]') !== null")
    check(page.download("kept.lsp") == b"(SETQ KEPT 42)\r\n", "the download is not the file written")
    page.open()
    page.focus_screen()
    page.enter_line('(load "kept")')
    page.enter_line("kept")
    page.wait_for_text("> kept\n42\n> ")
    page.evaluate("quirn.session.forget('kept.lsp')")


def test_forgotten_file_gives_way_to_the_preloaded_one(page, opts):
    page.enter_line("(let ((f (openo \"init.lsp\"))) (print '(setq mine t) f) (close f))")
    page.wait("quirn.session.files.get('init.lsp').kept")
    page.evaluate("quirn.session.forget('init.lsp')")
    check(page.evaluate("!quirn.session.files.get('init.lsp').kept"), "init.lsp is not the preloaded one again")
    page.restart()
    page.enter_line("(boundp 'mine)")
    page.wait_for_text("> (boundp 'mine)\nNIL\n> ")


def test_file_in_another_folder_kept(page, opts):
    page.enter_line("(let ((f (openo \"/tmp/far.txt\"))) (print 'far f) (close f))")
    name = page.evaluate("[...quirn.session.files.keys()].find(name => name.endsWith('tmp/far.txt'))")
    check(name is not None, "the file is not kept")
    page.open()
    page.focus_screen()
    page.enter_line("(let ((f (openi \"/tmp/far.txt\"))) (prog1 (read f) (close f)))")
    page.wait_for_text("FAR\n> ")
    page.evaluate(f"quirn.session.forget({json.dumps(name)})")


def test_uploaded_file_reaches_the_running_program(page, opts):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "uploaded.lsp")
        with open(path, "w") as f:
            f.write("(setq uploaded 'yes)\n")
        document = page.browser.command("DOM.getDocument")
        node = page.browser.command("DOM.querySelector", {"nodeId": document["root"]["nodeId"],
                                                          "selector": "#upload"})
        page.browser.command("DOM.setFileInputFiles", {"files": [path], "nodeId": node["nodeId"]})
        page.wait("quirn.session.files.has('uploaded.lsp')")
    page.focus_screen()
    page.enter_line('(load "uploaded")')
    page.enter_line("uploaded")
    page.wait_for_text("> uploaded\nYES\n> ")
    page.evaluate("quirn.session.forget('uploaded.lsp')")


def test_pasted_text_is_typed(page, opts):
    page.evaluate("document.getElementById('paste-text').value = '(* 6 7)\\n(list 1\\n 2)\\n'")
    page.evaluate("document.getElementById('paste').click()")
    page.wait_for_text("> (* 6 7)\n42\n> (list 1\n1>  2)\n(1 2)\n> ")
    # Ctrl-V on the screen: the paste event the browser sends it.
    page.evaluate("""(() => {
        const data = new DataTransfer();
        data.setData('text/plain', '(+ 2 2)\\r\\n');
        document.getElementById('screen').dispatchEvent(
            new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    })()""")
    page.wait_for_text("> (+ 2 2)\n4\n> ")


# The editor.

def link_to(url, text, name=None):
    """The page's link for a program, made as the page's format says:
    raw DEFLATE of the UTF-8 text, base64url without padding."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    data = base64.urlsafe_b64encode(packer.compress(text.encode()) + packer.flush()).decode().rstrip("=")
    return f"{url}index.html#code={data}" + ("" if name is None else f"&name={urllib.parse.quote(name)}")


def program_of_link(link):
    """The (text, name) a link carries."""
    fields = urllib.parse.parse_qs(urllib.parse.urlsplit(link).fragment)
    data = base64.urlsafe_b64decode(fields["code"][0] + "=" * (-len(fields["code"][0]) % 4))
    return zlib.decompress(data, -15).decode(), fields["name"][0]


# A program with a character beyond ASCII: UTF-8 in the link, the PC's code
# 130 in the file and on the screen.
SHARED_PROGRAM = '(defun square (x) (* x x))\n(princ (list (square 12) "\u00e9"))\n'
# The name a link gives, and the file its program opens as.
LINK_NAMES = [("square.lsp", "square.lsp"), (None, "shared.lsp"), ("../up/there.lsp", "there.lsp")]


def test_link_opens_its_program_in_the_editor(page, opts):
    for given, name in LINK_NAMES:
        page.open_link(link_to(page.url, SHARED_PROGRAM, given))
        check(page.evaluate("quirn.editor.name") == name, f"the link named {given!r} opened as {name!r}")
        check(page.editor_text() == SHARED_PROGRAM, f"the editor holds {page.editor_text()!r}")
    check(page.evaluate("quirn.session.keysSent") == 0, "the program was run before Run")
    page.click("#run")
    page.wait_for_text('> (load "there.lsp")\n; loading "there.lsp"\n(144 \x82)')
    check("back to the top level" not in page.screen_text(), "Run stopped a program that waited at its prompt")
    check(page.file_text("there.lsp") == SHARED_PROGRAM.replace("\u00e9", "\x82"), "the file is not the link's text")
    # A link cut short, opened in the page that is open.
    cut = link_to(page.url, SHARED_PROGRAM)[:-12]
    page.evaluate(f"location.hash = {json.dumps(urllib.parse.urlsplit(cut).fragment)}")
    page.wait("document.getElementById('editor-status').textContent.includes('cannot be read')")
    page.evaluate("quirn.session.forget('there.lsp')")


def test_share_makes_the_link(page, opts):
    page.evaluate("document.getElementById('file-name').value = 'mine.lsp'")
    page.set_editor_text(SHARED_PROGRAM)
    page.click("#share")
    page.wait("document.getElementById('share-link').value")
    link = page.evaluate("document.getElementById('share-link').value")
    check(program_of_link(link) == (SHARED_PROGRAM, "mine.lsp"), f"the link carries {program_of_link(link)}")
    check(link.startswith(page.url + "index.html#code="), f"the link is {link[:60]}...")
    check("more than" not in page.editor_status(), "a short link is called too long")
    # Text that does not compress: a link longer than browsers keep whole.
    shuffle = random.Random(1)
    letters = "".join(shuffle.choice(string.ascii_lowercase) for _ in range(12000))
    page.set_editor_text(f'(setq long "{letters}")')
    page.click("#share")
    page.wait("document.getElementById('editor-status').textContent.includes('more than 8000')")


# Typed into the editor over the text of a file the program wrote.
EDITED_TEXT = "(setq edited (* 6 7))\n(setq other 1)"


def test_edited_file_runs_while_a_program_computes(page, opts):
    page.enter_line("(let ((f (openo \"edit.lsp\"))) (print '(setq edited 1) f) (close f))")
    page.wait("document.querySelector('#file-list tr[data-name=\"edit.lsp\"]') !== null")
    page.click('#file-list button[aria-label="Edit edit.lsp"]')
    page.wait("quirn.editor.name === 'edit.lsp'")
    check(page.editor_text() == "(SETQ EDITED 1)\n", f"the editor holds {page.editor_text()!r}")
    # Typed into the editor, none of it reaches the program.
    sent = page.evaluate("quirn.session.keysSent")
    page.evaluate("quirn.editor.view.focus()")
    page.control("a")
    page.type(EDITED_TEXT)
    check(page.editor_text() == EDITED_TEXT, f"the editor holds {page.editor_text()!r}")
    check(page.evaluate("quirn.session.keysSent") == sent, "keys typed into the editor reached the program")
    # Run while a loop runs: the loop is stopped first.
    page.focus_screen()
    page.type("(prog () top (go top))\n")
    page.wait_until_running()
    page.click("#run")
    page.wait_for_text('[ back to the top level ]\n> (load "edit.lsp")\n; loading "edit.lsp"\nT\n> ')
    page.enter_line("edited")
    page.wait_for_text("> edited\n42\n> ")
    # The file's line ends stay those of the file the program wrote.
    saved = EDITED_TEXT.replace("\n", "\r\n")
    check(page.file_text("edit.lsp") == saved, f"the file is {page.file_text('edit.lsp')!r}")
    page.wait("quirn.session.store.all().then(files => files.some(f => f.name === 'edit.lsp'"
              f" && f.data.length === {len(saved)}))")
    page.evaluate("quirn.session.forget('edit.lsp')")


def test_gallery_opens_every_example(page, opts):
    page.wait("document.querySelectorAll('#gallery-list li').length > 0")
    shown = page.evaluate("[...document.querySelectorAll('#gallery-list li')].map(li => [li.dataset.name,"
                          " li.textContent])")
    examples = sorted(name for name in os.listdir(EXAMPLES) if name.endswith(".lsp"))
    check([name for name, _ in shown] == examples, f"the gallery shows {[name for name, _ in shown]}")
    for name, text in shown:
        check(len(text.replace(name, "").replace("Open", "").replace("Run", "").strip()) > 10,
              f"{name} has no description")
    # The edits of the file open before are kept in it.
    page.evaluate("document.getElementById('file-name').value = 'mine.lsp'")
    page.set_editor_text("(setq mine 1)")
    page.click('#gallery-list button[aria-label="Run queens.lsp"]')
    page.wait_for_text("8 x 8: 92 solutions")
    with open(os.path.join(EXAMPLES, "queens.lsp"), encoding="utf-8") as f:
        check(page.editor_text() == f.read(), "the editor does not hold queens.lsp")
    check(not page.evaluate("quirn.session.files.get('queens.lsp').kept"), "running an example kept a copy")
    check(page.file_text("mine.lsp") == "(setq mine 1)", "the edits of the file open before are lost")
    page.evaluate("quirn.session.forget('mine.lsp')")


def test_break_keys_from_anywhere_and_stop(page, opts):
    page.evaluate("quirn.editor.view.focus()")
    page.control("c")
    check(page.evaluate("quirn.session.keysSent") == 0, "Ctrl-C in the editor reached the waiting program")
    page.focus_screen()
    page.type("(prog () top (go top))\n")
    page.wait_until_running()
    page.evaluate("quirn.editor.view.focus()")
    page.control("b")
    page.wait_for_text("break: BREAK")
    page.wait_for_text("1:> ")
    page.focus_screen()
    page.type("(continue)\n")
    page.wait_until_running()
    page.evaluate("document.activeElement.blur()")
    page.control("c")
    page.wait_for_text("[ back to the top level ]\n> ")
    page.focus_screen()
    page.type("(prog () top (go top))\n")
    page.wait_until_running()
    page.click("#stop")
    page.wait("quirn.session.idle")
    page.enter_line("'stopped")
    page.wait_for_text("[ back to the top level ]\n> 'stopped\nSTOPPED\n> ")


# Window widths, and whether the editor is beside the screen at each.
LAYOUTS = [(1280, True), (800, False)]


def test_editor_beside_the_screen_or_below(page, opts):
    for width, beside in LAYOUTS:
        page.browser.command("Emulation.setDeviceMetricsOverride",
                             {"width": width, "height": 800, "deviceScaleFactor": 1, "mobile": False})
        screen, editor = page.evaluate("['screen', 'editor'].map(id => {"
                                       " const r = document.getElementById(id).getBoundingClientRect();"
                                       " return [r.left, r.top, r.right, r.bottom]; })")
        if beside:
            check(editor[0] >= screen[2] and editor[1] == screen[1] and editor[2] <= width,
                  f"at {width} the screen is at {screen}, the editor at {editor}")
        else:
            check(editor[1] >= screen[3], f"at {width} the screen is at {screen}, the editor at {editor}")
    page.browser.command("Emulation.clearDeviceMetricsOverride")


# The manual's page.

def open_manual(page):
    page.browser.open(page.url + "manual.html")


def test_manual_links_resolve(page, opts):
    # Every link and image of the manual's page: an anchor of its own is an
    # element's id, anything else is fetched from the site.
    open_manual(page)
    broken = page.evaluate("""(async () => {
        const broken = [];
        const targets = [...document.querySelectorAll('a[href], link[href]')].map((e) => e.getAttribute('href'))
            .concat([...document.querySelectorAll('img')].map((e) => e.getAttribute('src')));
        const fetched = new Map();
        for (const target of targets) {
            if (target.startsWith('#')) {
                if (!document.getElementById(decodeURIComponent(target.slice(1)))) broken.push(target);
                continue;
            }
            const url = new URL(target, location.href);
            url.hash = '';
            if (url.origin !== location.origin) { broken.push(target); continue; }
            if (!fetched.has(url.href)) fetched.set(url.href, (await fetch(url)).ok);
            if (!fetched.get(url.href)) broken.push(target);
        }
        return [targets.length, broken];
    })()""")
    count, broken = broken
    check(count > 100 and not broken, f"of {count} links, these lead nowhere: {broken[:10]}")
    check(page.evaluate("[...document.images].every((image) => image.complete && image.naturalWidth > 0)"),
          "an image of the manual did not load")


def test_manual_examples_open_in_editor(page, opts):
    # Every example's link carries the example's input lines, in the
    # manual's order, and a file block's link the file under its name; the
    # page opens the first example in its editor.
    open_manual(page)
    links = page.evaluate("[...document.querySelectorAll('p.open a')].map((a) =>"
                          " [a.href, a.parentElement.previousElementSibling.classList.contains('example')])")
    check(all(link.startswith(page.url + "index.html#code=") for link, _ in links), "a link is not a share link")
    carried = [(program_of_link(link), is_example) for link, is_example in links]
    examples = run_manual_examples.parse_examples(MANUAL)
    typed = [e["input"].decode("latin-1") for e in examples if e["input"]]
    opened = [text for (text, _), is_example in carried if is_example]
    if opened != typed:
        wrong = next((a, b) for a, b in zip(opened + [None] * len(typed), typed + [None]) if a != b)
        raise Failure(f"{len(opened)} example links for {len(typed)} examples, the first wrong: {wrong!r}")
    files = {(name, text) for e in examples for name, text in e["files"].items()}
    opened_files = {(name, text) for (text, name), is_example in carried if not is_example}
    check(opened_files == files, f"the file blocks' links open {sorted(n for n, _ in opened_files)}")
    link, name = next((link, program_of_link(link)[1]) for link, is_example in links if is_example)
    page.open_link(link)
    check((page.editor_text(), page.evaluate("quirn.editor.name")) == (typed[0], name),
          f"the first example opened as {page.evaluate('quirn.editor.name')!r}: {page.editor_text()!r}")


def test_console_build_in_the_terminal(page, opts):
    reader = ("(() => { const b = quirn.terminal.buffer.active; let t = '';"
              " for (let i = 0; i < b.length; i++) t += b.getLine(i).translateToString(true) + '\\n';"
              " return t; })()")
    page.open("console.html")
    page.wait_for_text(BANNER, reader)
    page.evaluate("quirn.terminal.focus()")
    page.enter_line("(write-char 201)")
    page.wait_for_text("> (write-char 201)\n\u2554201\n> ", reader)
    # An extended key is 0, then its scan code; a typed PC character is its code.
    page.enter_line("(list (get-key) (get-key) (get-key))")
    page.browser.key("F1", "F1", "", 112)
    page.type("\u00e9")
    page.wait_for_text("> (list (get-key) (get-key) (get-key))\n(0 59 130)\n> ", reader)
    page.type("(prog () top (go top))\n")
    page.wait_until_running()
    page.control("c")
    page.wait_for_text("[ back to the top level ]\n> ", reader)


def test_page_without_isolation(page, opts):
    """The same dialogue in the build that takes keys as messages, where
    the site has it; otherwise the page says why nothing runs."""
    server = Server(opts.site, isolated=False)
    try:
        other = Page(page.browser, server.url)
        if not os.path.isdir(os.path.join(opts.site, "worker-async")):
            page.browser.open(server.url + "index.html")
            other.wait("document.getElementById('status').textContent.includes('not cross-origin isolated')")
            return
        for case in (test_expression_on_the_screen, test_key_read_100_calls_deep,
                     test_break_keys_stop_an_endless_loop, test_keys_typed_while_a_loop_runs_all_arrive,
                     test_deep_structures_report_their_error, test_link_opens_its_program_in_the_editor):
            other.open()
            check(not other.evaluate("quirn.session.shared"), "the page took shared memory without isolation")
            other.focus_screen()
            case(other, opts)
    finally:
        server.close()


def make_screenshot(page, opts):
    """The README's picture: the page at 1280 by 800 with the pictures
    example in the editor and its landscape on the screen beside it."""
    page.browser.command("Emulation.setDeviceMetricsOverride",
                         {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    page.wait("document.querySelectorAll('#gallery-list li').length > 0")
    page.click('#gallery-list li[data-name="pictures.lsp"] button')
    page.wait("quirn.editor.name === 'pictures.lsp'")
    page.click("#run")
    page.wait("quirn.session.keysSent > 0 && quirn.session.idle")
    # Without a scroll bar the page is laid out alike in the window and in
    # the picture of the whole page.
    page.evaluate("document.getElementById('files').style.display = 'none';"
                  " document.documentElement.style.overflow = 'hidden'")
    page.browser.screenshot(opts.screenshot, "body")
    print(f"screenshot in {opts.screenshot}")


CASES = [
    test_expression_on_the_screen,
    test_library_module_loads_from_its_folder,
    test_key_read_100_calls_deep,
    test_keys_reach_get_key,
    test_break_keys_stop_an_endless_loop,
    test_keys_typed_while_a_loop_runs_all_arrive,
    test_deep_structures_report_their_error,
    test_canvas_matches_the_native_image,
    test_cursor_blinks_under_its_cell,
    test_blinking_cells_alternate,
    test_canvas_fits_the_window,
    test_written_file_kept_across_a_reload,
    test_file_in_another_folder_kept,
    test_forgotten_file_gives_way_to_the_preloaded_one,
    test_uploaded_file_reaches_the_running_program,
    test_pasted_text_is_typed,
    test_link_opens_its_program_in_the_editor,
    test_share_makes_the_link,
    test_edited_file_runs_while_a_program_computes,
    test_gallery_opens_every_example,
    test_break_keys_from_anywhere_and_stop,
    test_editor_beside_the_screen_or_below,
    test_console_build_in_the_terminal,
    test_page_without_isolation,
    test_manual_links_resolve,
    test_manual_examples_open_in_editor,
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--quirnpc", required=True)
    parser.add_argument("--screenshot")
    opts = parser.parse_args()
    opts.site = os.path.abspath(opts.site)
    opts.quirnpc = os.path.abspath(opts.quirnpc)
    signal.signal(signal.SIGALRM, stop_the_run)
    signal.alarm(RUN_LIMIT_SECONDS)
    server = Server(opts.site)
    passed = failed = 0
    try:
        with Browser() as browser:
            page = Page(browser, server.url)
            cases = [make_screenshot] if opts.screenshot else CASES
            for case in cases:
                try:
                    page.open()
                    page.focus_screen()
                    case(page, opts)
                    passed += 1
                except (Failure, BrowserError) as problem:
                    failed += 1
                    print(f"FAIL {case.__name__}: {problem}")
                    if browser.console:
                        print("  the page's console:", *browser.console[-10:], sep="\n    ")
                except Exception:
                    failed += 1
                    print(f"FAIL {case.__name__}:")
                    traceback.print_exc(file=sys.stdout)
                browser.console.clear()
    except RunLimit as problem:
        failed += 1
        print(f"FAIL {problem}")
    finally:
        server.close()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
