"""Headless Chromium driven over the DevTools protocol, and the site served
by web/serve.py, for the web tests and the benchmarks.

The browser is started with --remote-debugging-pipe: the protocol's JSON
messages, each ended by a NUL byte, go over two pipes (file descriptors 3
and 4 of the browser), so no port is opened and no package beyond the
standard library is needed. One page (a target attached in flat mode) is
driven at a time; every wait has a deadline and raises when it passes.
"""
import base64
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

CHROMIUM_NAMES = ("chromium", "chromium-browser", "google-chrome")
SERVER = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                      "web", "serve.py")
# Room for the browser to start on a loaded machine.
START_SECONDS = 60
COMMAND_SECONDS = 60
# Chromium's pipe ends in the child: it reads commands from 3, writes to 4.
CHILD_READ_FD = 3
CHILD_WRITE_FD = 4


class BrowserError(Exception):
    pass


class Server:
    """web/serve.py on a port the system chooses."""

    def __init__(self, site, isolated=True):
        args = [sys.executable, SERVER, "--port", "0", site]
        if not isolated:
            args.insert(2, "--no-isolation")
        self.process = subprocess.Popen(args, stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("serving http://127.0.0.1:"):
            self.process.kill()
            raise BrowserError(f"the server said {line!r}")
        self.url = line.split()[1]

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def find_chromium():
    for name in CHROMIUM_NAMES:
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    """A headless browser with one page open."""

    def __init__(self, executable=None, width=1000, height=900):
        executable = executable or find_chromium()
        if executable is None:
            raise BrowserError("no Chromium on PATH")
        self.profile = tempfile.mkdtemp(prefix="quirn-chromium-")
        to_child_r, self.to_child = os.pipe()
        self.from_child, from_child_w = os.pipe()
        args = [
            executable,
            "--headless=new",
            "--remote-debugging-pipe",
            f"--user-data-dir={self.profile}",
            f"--window-size={width},{height}",
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-gpu",
            "--disable-extensions",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-dev-shm-usage",
            "--mute-audio",
            "about:blank",
        ]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        # The shell gives the browser its pipe ends as descriptors 3 and 4.
        launch = ["/bin/sh", "-c",
                  f'exec "$0" "$@" {CHILD_READ_FD}<&{to_child_r} {CHILD_WRITE_FD}>&{from_child_w}']
        self.process = subprocess.Popen(
            launch + args, pass_fds=(to_child_r, from_child_w),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        self.console = []
        self._attach_page()

    # The protocol.

    def _send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_child, json.dumps(message).encode() + b"\0")
        return self.next_id

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise BrowserError("the browser did not answer in time")
            ready, _, _ = select.select([self.from_child], [], [], remaining)
            if not ready:
                continue
            chunk = os.read(self.from_child, 1 << 20)
            if not chunk:
                raise BrowserError("the browser has gone")
            self.buffer += chunk
        raw, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(raw)

    def _note_event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"].get("args", [])
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))
        self.events.append(message)

    def command(self, method, params=None, page=True, timeout=COMMAND_SECONDS):
        """Sends one command and answers its result."""
        wanted = self._send(method, params, self.session if page else None)
        deadline = time.monotonic() + timeout
        while True:
            message = self._read_message(deadline)
            if message.get("id") == wanted:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})
            self._note_event(message)

    def _attach_page(self):
        targets = self.command("Target.getTargets", page=False, timeout=START_SECONDS)
        page = next(t for t in targets["targetInfos"] if t["type"] == "page")
        attached = self.command("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True},
                                page=False)
        self.session = attached["sessionId"]
        self.command("Page.enable")
        self.command("Runtime.enable")

    # What the tests use.

    def open(self, url, timeout=COMMAND_SECONDS):
        """Loads a page and waits until its load event."""
        self.events = []
        self.command("Page.navigate", {"url": url})
        deadline = time.monotonic() + timeout
        while not any(e.get("method") == "Page.loadEventFired" for e in self.events):
            self._note_event(self._read_message(deadline))

    def evaluate(self, expression, timeout=COMMAND_SECONDS):
        """The value of a JavaScript expression in the page (promises awaited)."""
        result = self.command("Runtime.evaluate", {
            "expression": expression, "returnByValue": True, "awaitPromise": True,
        }, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description", details.get("text"))
            raise BrowserError(f"in the page: {text}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout, interval=0.05):
        """Evaluates the expression until it is truthy; answers its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError(f"timed out waiting for: {expression}")
            time.sleep(interval)

    def key(self, key, code, text="", key_code=0, modifiers=0):
        """One key pressed and released, as the keyboard would send it."""
        base = {"key": key, "code": code, "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
        self.command("Input.dispatchKeyEvent", {**base, "type": "keyDown", "text": text,
                                                 "unmodifiedText": text})
        self.command("Input.dispatchKeyEvent", {**base, "type": "keyUp"})

    def type_text(self, text):
        """Types printable characters and Enter (a newline)."""
        for ch in text:
            if ch == "\n":
                self.key("Enter", "Enter", "\r", 13)
            else:
                self.key(ch, "", ch, ord(ch.upper()) if ch.isalnum() else 0)

    def screenshot(self, path, selector=None):
        """A PNG of the page, or of the element the selector names (all of
        it, scrolled into view or not)."""
        params = {"format": "png", "captureBeyondViewport": True}
        if selector:
            box = self.evaluate(
                f"(() => {{ const r = document.querySelector({json.dumps(selector)})"
                ".getBoundingClientRect(); return [r.x + scrollX, r.y + scrollY, r.width, r.height]; })()")
            params["clip"] = {"x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1}
        data = self.command("Page.captureScreenshot", params)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self._send("Browser.close")
            self.process.wait(timeout=10)
        except (OSError, subprocess.TimeoutExpired, BrowserError):
            self.process.kill()
            self.process.wait()
        os.close(self.to_child)
        os.close(self.from_child)
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
