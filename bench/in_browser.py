"""The benchmark programs in the web build's quirn in a Chromium worker:
the console page of the site (make web), in headless Chromium, served from
127.0.0.1. Each run starts the program afresh with the benchmark files in
its file system, types (load "NAME") and Enter, and is timed in the page
from the keys being sent to the program waiting at its next prompt (the
module's start is not counted); the median of the runs is reported, with
what the program printed and the number of bytes written, for checking.
Used by bench.py."""
import json
import os
import statistics
import sys

BENCH_DIR = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(BENCH_DIR), "tests", "web"))
from browser import Browser, BrowserError, Server, find_chromium  # noqa: E402

START_SECONDS = 60

# In the page: waits for the program to take a line and wait again, and
# answers the milliseconds that took, the terminal's text and the bytes the
# program wrote.
TIMED_LINE = """(async (line) => {
  const session = quirn.session;
  let written = 0;
  const output = session.view.output;
  session.view.output = (bytes) => { written += bytes.length; output(bytes); };
  const received = session.received;
  const done = new Promise((resolve) => {
    session.received = function (message) {
      received.call(this, message);
      if (this.idle) resolve(performance.now());
    };
  });
  const start = performance.now();
  session.sendKeys(quirn.charset.keysOfText(line + "\\n"));
  const end = await done;
  session.received = received;
  session.view.output = output;
  await new Promise((resolve) => quirn.terminal.write("", resolve));
  const buffer = quirn.terminal.buffer.active;
  let text = "";
  for (let i = 0; i < buffer.length; i++) text += buffer.getLine(i).translateToString(true) + "\\n";
  return { ms: end - start, text, written };
})"""


def program_output(text, line):
    """What the program printed: the terminal's lines after the typed line
    (all it keeps, when that has scrolled away), without LOAD's value (T)
    and the prompt after it."""
    lines = text.rstrip().splitlines()
    typed = max((i for i, l in enumerate(lines) if l.strip() == f"> {line}"), default=-1)
    printed = lines[typed + 1:]
    while printed and printed[-1].strip() in ("T", ">"):
        printed.pop()
    return "\n".join(printed)


def available(site):
    return os.path.isfile(os.path.join(site, "console.html")) and find_chromium() is not None


def wait_until_idle(browser):
    browser.wait_for("window.quirn && quirn.session && quirn.session.idle", START_SECONDS)


def time_programs(site, programs, runs, timeout):
    """{program: (median seconds, its output, bytes written)} or, for a
    program that could not be timed, (None, the reason, 0)."""
    results = {}
    with Server(site) as server, Browser() as browser:
        browser.open(server.url + "console.html")
        wait_until_idle(browser)
        for program in programs:
            with open(os.path.join(BENCH_DIR, program + ".lsp"), "rb") as f:
                source = list(f.read())
            browser.evaluate(f"quirn.session.keep({json.dumps(program + '.lsp')}, new Uint8Array({source}))")
        for program in programs:
            times, text, written = [], "", 0
            try:
                line = f'(load "{program}")'
                for _ in range(runs):
                    browser.evaluate("quirn.session.start()")
                    wait_until_idle(browser)
                    run = browser.evaluate(f"{TIMED_LINE}({json.dumps(line)})", timeout=timeout)
                    times.append(run["ms"] / 1000)
                    text, written = program_output(run["text"], line), run["written"]
                results[program] = (statistics.median(times), text, written)
            except BrowserError as problem:
                results[program] = (None, str(problem), 0)
    return results
