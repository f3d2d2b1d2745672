#!/usr/bin/env python3
"""Benchmark runner: times each program of bench/ in quirn and its
translation for each peer interpreter (bench/peers/<peer>/), checks that
every run prints the expected result, and writes a table of median times,
quirn/peer ratios, geometric means and peak memory (bench/results.md).

Each program is first run once under GNU time with a timeout: that run
checks the output and gives the peak memory (maximum resident set size).
A program that passed is then timed with hyperfine (warm-up runs, then
measured runs); the median of the measured runs is reported. A check run
that takes longer than --slow seconds is not repeated: its own time is
reported and marked. Start-up is measured separately: quirn on an empty
standard input, each peer on an empty program.

Before the timing, a counting run of each program in quirn takes the work
the dialect forces on the node store from its collector's own lines (with
*GC-FLAG* set): nodes allocated, collections, nodes marked, swept and
freed. quirn_floor_rates (bench/floor_rates.cpp) measures this machine's
best-case cost of each on quirn's node layout; the work times the rates is
the program's floor, the time no implementation of the same semantics on
this layout can beat, and the table shows quirn's time over it. Where the
counting build is there (build-count/quirn, made by make bench with
QUIRN_COUNT_EVALUATIONS), the counting run uses it and also takes the
evaluations, forms and closure applications the program made; with the
rate program's cost of the evaluator's own forced steps for each, they
give the evaluation floor: the node-store floor plus the polling, hook
tests, trace records, protected slots and Environment switches that the
dialect asks of every evaluation, form and application.

A column beside quirn's runs it with --grow=proportional (the store
grown in proportion to its live data instead of one segment per starved
collection), with the ratio to quirn's default in brackets. big_list
keeps a million-element list and two copies alive, which the default
growth takes over a minute and a half to build: it runs in that column
and the peers only.

Where the web build is there (make web), the same programs also run in its
quirn under node (build-web/bin/quirn), in a column of their own with the
ratio web/native; and, where Chromium is installed too, in its quirn in a
Chromium worker on the site's console page (bench/in_browser.py), timed in
the page from the typed line to the next prompt.

Started by bench/run.sh, which installs what is missing first."""

import argparse
import datetime
import json
import math
import os
import platform
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import in_browser

BENCH_DIR = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(BENCH_DIR)

# The programs in run order, each with the result it must print last
# (compared after upper-casing and collapsing white space, so the peers'
# letter case and line breaking do not matter).
PROGRAMS = [
    ("fib", "196418"),
    ("tak", "9"),
    ("ctak", "8"),
    ("prog_loop", "1000000"),
    ("lists", "7500000"),
    ("mapcar_assoc", "99900000"),
    ("deriv", "(430000 (+ (* (* 3 X X) (+ (/ 0 3) (/ 1 X) (/ 1 X)))"
              " (* (* A X X) (+ (/ 0 A) (/ 1 X) (/ 1 X)))"
              " (* (* B X) (+ (/ 0 B) (/ 1 X))) 0))"),
    ("proplists", "(127500 896500 7)"),
    ("strings", '(8893 1691239 " 0002 9991 8")'),
    ("sends", "(200000 400000 2)"),
    ("gc_live", "(2147450880 1000000)"),
    ("console_output", "1000000"),
    ("big_list", "(1000000 1 1000000 499500000)"),
]
EXPECTED = dict(PROGRAMS)
# Programs left out of every column that runs quirn's default growth (the
# counting run, quirn, the web builds), with the reason the table shows.
OPT_IN_ONLY = {"big_list": "not run (over 90 s)"}

# console_output must also have written its million characters.
MIN_OUTPUT_BYTES = {"console_output": 1000000}

STARTUP = "startup"
# quirn with the store grown in proportion to its live data: a column
# beside quirn's, not a peer.
GROW = "quirn-grow"
GROW_OPTION = "--grow=proportional"
# The web build's quirn, run by node: a column beside quirn's, not a peer.
WEB = "quirn-web"
DEFAULT_WEB = os.path.join(ROOT_DIR, "build-web", "bin", "quirn")
# quirn built with QUIRN_COUNT_EVALUATIONS, for the counting run.
DEFAULT_COUNTING = os.path.join(ROOT_DIR, "build-count", "quirn")
# The same in a Chromium worker: a column of its own too.
BROWSER = "quirn-chromium"
DEFAULT_SITE = os.path.join(ROOT_DIR, "build-web", "site")
WEB_SYSTEMS = ("quirn", GROW, WEB, BROWSER)
# The systems that are quirn: their output has its dialogue around it.
QUIRN_SYSTEMS = ("quirn", GROW, WEB)

# How each system runs a program file; "{}" stands for the file. quirn's
# programs are bench/<name>.lsp, a peer's bench/peers/<peer>/<name>.<ext>.
PEERS = {
    "picolisp": ("l", ["picolisp", "/usr/lib/picolisp/lib.l", "{}", "-bye"]),
    "newlisp": ("lsp", ["newlisp", "{}"]),
    "clisp": ("lisp", ["clisp", "-q", "-norc", "{}"]),
    "guile": ("scm", ["guile", "--no-auto-compile", "-s", "{}"]),
    "tinyscheme": ("scm", ["tinyscheme", "{}"]),
}
PEER_ORDER = ["picolisp", "newlisp", "clisp", "guile", "tinyscheme"]

# What a reader of the table should know about each peer's translations
# (each translation's first lines say more).
PEER_NOTES = {
    "picolisp": "; strings cannot be indexed, so the string program walks"
                " the list of characters CHOP makes; LOOP stands for PROG"
                " and GO.",
    "newlisp": "; no property lists (a symbol's value holds them) and no"
               " dotted pairs; FOOP objects, whose subclass gets copies of"
               " the methods; DO-WHILE stands for PROG and GO.",
    "clisp": "; the interpreter (source loaded, nothing compiled); sends"
             " use CLOS generic functions, whose interpreted methods are"
             " slow to call.",
    "guile": "; the interpreter (no auto-compilation); CATCH and THROW,"
             " symbol properties and GOOPS.",
    "tinyscheme": "; its heap is fixed at about 50,000 cells (\"No memory!\" for"
                  " the large lists); its STRING-REF and VECTOR-REF refuse"
                  " every index, so the checksum reads a string port and"
                  " objects are lists; ASSQ and ASSV are Scheme code in"
                  " its init.scm; CALL/CC for CATCH and THROW; named LET"
                  " instead of DO, whose macro leaks a symbol each time"
                  " it expands.",
}
PEER_PACKAGES = {"picolisp": "picolisp", "newlisp": "newlisp",
                 "clisp": "clisp", "guile": "guile-3.0",
                 "tinyscheme": "tinyscheme"}

# Lines of quirn's own dialogue around a program's output.
QUIRN_NOISE = re.compile(r"^(QUIRN version .*|; loading .*|> ?)$")


def parse_options():
    parser = argparse.ArgumentParser(
        prog="bench/run.sh",
        description="Time the benchmark programs in quirn and the peers.")
    parser.add_argument("-p", "--programs",
                        help="comma-separated programs (default: all, and"
                             " start-up); 'startup' names the start-up run")
    parser.add_argument("-e", "--peers",
                        help="comma-separated peers (default: all);"
                             " 'none' for quirn alone")
    parser.add_argument("-r", "--runs", type=int, default=5,
                        help="measured runs per program (default 5)")
    parser.add_argument("-w", "--warmup", type=int, default=1,
                        help="warm-up runs per program (default 1)")
    parser.add_argument("-q", "--quirn",
                        default=os.path.join(ROOT_DIR, "build", "quirn"),
                        help="the quirn program (default build/quirn)")
    parser.add_argument("--web",
                        help="the web build's quirn (default"
                             " build-web/bin/quirn where it exists);"
                             " 'none' to leave it out")
    parser.add_argument("--site",
                        help="the web build's site, for the Chromium column"
                             " (default build-web/site where it exists and"
                             " Chromium is installed); 'none' to leave it out")
    parser.add_argument("--no-grow", action="store_true",
                        help=f"leave out the column of quirn {GROW_OPTION}")
    parser.add_argument("--counting",
                        help="quirn built to count its evaluations, for the"
                             " counting run (default build-count/quirn where"
                             " it exists); 'none' for the plain quirn and no"
                             " evaluation floor")
    parser.add_argument("--rates",
                        help="the node-store rate program (default"
                             " quirn_floor_rates next to quirn)")
    parser.add_argument("-o", "--output",
                        default=os.path.join(BENCH_DIR, "results.md"),
                        help="where to write the table (default"
                             " bench/results.md)")
    parser.add_argument("-t", "--timeout", type=float, default=120,
                        help="seconds after which a check run is stopped"
                             " (default 120)")
    parser.add_argument("--slow", type=float, default=30,
                        help="a check run longer than this many seconds is"
                             " not repeated (default 30)")
    parser.add_argument("--json-dir",
                        help="keep hyperfine's JSON exports in this folder")
    parser.add_argument("--no-install", action="store_true",
                        help="do not install missing packages (run.sh)")
    parser.add_argument("--list", action="store_true",
                        help="list the programs and peers, then stop")
    options = parser.parse_args()
    options.quirn = os.path.abspath(options.quirn)
    if options.web is None:
        options.web = DEFAULT_WEB if os.access(DEFAULT_WEB, os.X_OK) else "none"
    options.web = None if options.web == "none" else os.path.abspath(options.web)
    if options.site is None:
        options.site = DEFAULT_SITE if in_browser.available(DEFAULT_SITE) else "none"
    options.site = None if options.site == "none" else os.path.abspath(options.site)
    if options.counting is None:
        options.counting = (DEFAULT_COUNTING if os.access(DEFAULT_COUNTING, os.X_OK)
                            else "none")
    options.counting = (None if options.counting == "none"
                        else os.path.abspath(options.counting))
    options.rates = os.path.abspath(options.rates or os.path.join(
        os.path.dirname(options.quirn), "quirn_floor_rates"))
    options.program_list = pick(options.programs,
                                [name for name, _ in PROGRAMS] + [STARTUP],
                                "program")
    if options.peers == "none":
        options.peer_list = []
    else:
        options.peer_list = pick(options.peers, PEER_ORDER, "peer")
    if options.runs < 1 or options.warmup < 0:
        parser.error("--runs must be at least 1, --warmup at least 0")
    return options


def pick(text, known, what):
    """The names of a comma-separated option, in the known order."""
    if not text:
        return list(known)
    wanted = [name.strip() for name in text.split(",") if name.strip()]
    for name in wanted:
        if name not in known:
            sys.exit(f"unknown {what} {name!r}; known: {', '.join(known)}")
    return [name for name in known if name in wanted]


def command_for(system, program, options):
    """The argument list that runs program in system, or None when the
    program has no translation for that system."""
    if system in QUIRN_SYSTEMS:
        quirn = [options.web] if system == WEB else [options.quirn]
        if system == GROW:
            quirn.append(GROW_OPTION)
        if program == STARTUP:
            return quirn
        return quirn + [program + ".lsp"]
    ext, template = PEERS[system]
    path = os.path.join("peers", system, f"{program}.{ext}")
    if not os.path.exists(os.path.join(BENCH_DIR, path)):
        return None
    return [path if part == "{}" else part for part in template]


def normalise(text):
    return " ".join(text.upper().split())


def program_result(system, output):
    """The program's output without quirn's banner, loading line and
    prompt, normalised."""
    if system in QUIRN_SYSTEMS:
        lines = [line for line in output.splitlines()
                 if not QUIRN_NOISE.match(line)]
        output = "\n".join(lines)
    return normalise(output)


def verdict(system, program, output, stdout_bytes):
    """None when the output is right, else a short description of it."""
    if program == STARTUP:
        return None
    result = program_result(system, output)
    expected = normalise(EXPECTED[program])
    if result != expected and not result.endswith(" " + expected):
        return "wrong: " + (result[-40:] if result else "no output")
    if stdout_bytes < MIN_OUTPUT_BYTES.get(program, 0):
        return f"wrong: only {stdout_bytes} bytes written"
    return None


def check_run(command, options, system, program, scratch):
    """Run the command once under GNU time. Returns (problem, seconds,
    peak KB); problem is None when the run printed the right result."""
    rss_file = os.path.join(scratch, "rss")
    started = time.monotonic()
    run = subprocess.Popen(
        ["/usr/bin/time", "-f", "%M", "-o", rss_file] + command,
        cwd=BENCH_DIR, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
        stderr=subprocess.PIPE)
    try:
        stdout, stderr = run.communicate(timeout=options.timeout)
    except subprocess.TimeoutExpired:
        stop_program_under(run)
        return f"timeout after {options.timeout:g} s", None, None
    seconds = time.monotonic() - started
    peak_kb = read_peak_kb(rss_file)
    output = stdout.decode("latin-1")
    errors = stderr.decode("latin-1").strip()
    if run.returncode != 0 or peak_kb is None:
        last = (output + errors).strip()
        last = last.splitlines()[-1] if last else ""
        return f"failed (exit {run.returncode}): {last[:40]}", None, None
    problem = verdict(system, program, output, len(stdout))
    if problem and errors:
        problem = "failed: " + errors.splitlines()[-1][:40]
    return problem, seconds, peak_kb


def stop_program_under(run):
    """Kill the program that GNU time runs, so that GNU time reaps it and
    ends; GNU time itself only if it has no child left."""
    try:
        with open(f"/proc/{run.pid}/task/{run.pid}/children") as f:
            children = [int(pid) for pid in f.read().split()]
    except OSError:
        children = []
    for pid in children:
        os.kill(pid, signal.SIGKILL)
    if not children:
        run.kill()
    run.communicate()


def read_peak_kb(path):
    try:
        with open(path) as f:
            lines = f.read().split()
        return int(lines[-1])
    except (OSError, ValueError, IndexError):
        return None


def timed_runs(command, options, label, json_dir):
    """Median wall time in seconds over hyperfine's measured runs."""
    export = os.path.join(json_dir, label + ".json")
    subprocess.run(
        ["hyperfine", "-N", "--style", "none",
         "--warmup", str(options.warmup), "--runs", str(options.runs),
         "--export-json", export, "--command-name", label,
         shlex.join(command)],
        cwd=BENCH_DIR, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE, check=True)
    with open(export) as f:
        return json.load(f)["results"][0]["median"]


GC_LINE = re.compile(r"^\[ gc: total (\d+), (\d+) free \]$", re.M)
MEM_NODES = re.compile(r"^Nodes: +(\d+)$", re.M)
# The counting build's report at exit, on standard error.
STEP_LINE = re.compile(r"^(evaluations|forms|applications) (\d+)$", re.M)
# Each counted step with the rate that costs it.
STEP_RATES = (("evaluations", "evaluation_ns"), ("forms", "form_ns"),
              ("applications", "application_ns"))
MEM_FREE = re.compile(r"^Free nodes: +(\d+)$", re.M)


class Work:
    """The node-store work one program forces."""

    def __init__(self):
        self.allocations = self.collections = 0
        self.marked = self.swept = self.freed = 0
        # The evaluator's steps, from the counting build (None without it).
        self.steps = None


def forced_work(program, options):
    """The work of one program in quirn, counted from the collector's lines:
    each collection reports the store's size and the nodes it left free.
    Every collection in these programs happens because the free list ran
    out, so the nodes allocated since the one before are the free nodes it
    left plus any segment added after it. With the counting build it also
    gives the evaluator's steps. None when the run fails."""
    script = ("(mem)\n(setq *gc-flag* t)\n"
              f'(load "{program}.lsp")\n'
              "(setq *gc-flag* nil)\n(mem)\n")
    try:
        run = subprocess.run([options.counting or options.quirn],
                             input=script.encode("latin-1"),
                             cwd=BENCH_DIR, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE,
                             timeout=options.timeout * 2, check=False)
    except subprocess.TimeoutExpired:
        return None
    output = run.stdout.decode("latin-1")
    totals = [int(n) for n in MEM_NODES.findall(output)]
    frees = [int(n) for n in MEM_FREE.findall(output)]
    if run.returncode != 0 or len(totals) != 2 or len(frees) != 2:
        return None
    work = Work()
    level, total = frees[0], totals[0]
    for line_total, line_free in GC_LINE.findall(output):
        line_total, line_free = int(line_total), int(line_free)
        level += line_total - total  # a segment added after the last one
        work.allocations += level
        work.collections += 1
        work.marked += line_total - line_free
        work.swept += line_total
        work.freed += line_free
        level, total = line_free, line_total
    level += totals[1] - total
    work.allocations += level - frees[1]
    steps = dict(STEP_LINE.findall(run.stderr.decode("latin-1")))
    if options.counting and len(steps) == len(STEP_RATES):
        work.steps = {name: int(n) for name, n in steps.items()}
    return work


def node_store_rates(options):
    """This machine's best-case nanoseconds per allocation, mark, sweep
    and free ({} when the rate program is missing or fails)."""
    if not os.access(options.rates, os.X_OK):
        print(f"no rate program at {options.rates}: no floor column",
              file=sys.stderr)
        return {}
    done = subprocess.run([options.rates], capture_output=True, text=True,
                          check=False)
    if done.returncode != 0:
        return {}
    return {name: float(value) for name, value in
            (line.split() for line in done.stdout.splitlines())}


def floor_seconds(work, rates):
    return (work.allocations * rates["alloc_ns"]
            + work.marked * rates["mark_ns"]
            + work.swept * rates["sweep_ns"]
            + work.freed * rates["free_ns"]) * 1e-9


def evaluation_floor_seconds(work, rates):
    """The floor with the evaluator's forced steps added, or None when
    the steps were not counted or not costed."""
    if work.steps is None or any(r not in rates for _, r in STEP_RATES):
        return None
    return floor_seconds(work, rates) + sum(
        work.steps[name] * rates[rate] for name, rate in STEP_RATES) * 1e-9


class Cell:
    """One program in one system: a median time and peak memory, or the
    reason there are none."""

    def __init__(self, seconds=None, peak_kb=None, note=None, once=False):
        self.seconds = seconds
        self.peak_kb = peak_kb
        self.note = note
        self.once = once


def measure(system, program, options, scratch, json_dir):
    if system in ("quirn", WEB) and program in OPT_IN_ONLY:
        return Cell(note=OPT_IN_ONLY[program])
    command = command_for(system, program, options)
    if command is None:
        return Cell(note="no translation")
    problem, seconds, peak_kb = check_run(command, options, system, program,
                                          scratch)
    if problem:
        return Cell(note=problem)
    if seconds > options.slow:
        return Cell(seconds, peak_kb, once=True)
    try:
        median = timed_runs(command, options, f"{program}-{system}",
                            json_dir)
    except subprocess.CalledProcessError:
        return Cell(note="failed under hyperfine")
    return Cell(median, peak_kb)


def browser_cells(options):
    """The Chromium column: one browser runs every program in turn."""
    programs = [p for p in options.program_list
                if p != STARTUP and p not in OPT_IN_ONLY]
    cells = {(STARTUP, BROWSER): Cell(note="not measured")}
    cells.update({(p, BROWSER): Cell(note=OPT_IN_ONLY[p])
                  for p in options.program_list if p in OPT_IN_ONLY})
    for program, (seconds, text, written) in in_browser.time_programs(
            options.site, programs, options.runs, options.timeout).items():
        problem = (text[:40] if seconds is None
                   else verdict("quirn", program, text, written))
        cells[program, BROWSER] = Cell(note=problem) if problem else Cell(seconds)
    return cells


def format_ms(seconds):
    ms = seconds * 1000
    return f"{ms:.1f}" if ms < 100 else f"{ms:,.0f}"


def time_text(cell, quirn_cell):
    if cell.seconds is None:
        return cell.note
    text = format_ms(cell.seconds) + ("*" if cell.once else "")
    if quirn_cell is not None and quirn_cell.seconds is not None:
        text += f" ({format_ratio(quirn_cell.seconds / cell.seconds)})"
    return text


def web_time_text(cell, quirn_cell):
    """A build's or option's time with its ratio to quirn's in brackets
    (web/native, grow/default)."""
    if cell.seconds is None or quirn_cell.seconds is None:
        return time_text(cell, None)
    return time_text(cell, None) + f" ({format_ratio(cell.seconds / quirn_cell.seconds)})"


def format_ratio(ratio):
    return f"{ratio:.2f}x" if ratio >= 0.1 else f"{ratio:.2g}x"


def memory_text(cell):
    if cell.peak_kb is None:
        return "-"
    return f"{cell.peak_kb / 1024:.1f}"


def geometric_mean_text(cells, programs, peer, over=None, quirn="quirn"):
    """The geometric mean of quirn/peer (quirn: the column of quirn's
    default or of an option), or of over/quirn when over names a system."""
    pairs = [(cells[p, over], cells[p, quirn]) if over else
             (cells[p, quirn], cells[p, peer]) for p in programs]
    ratios = [a.seconds / b.seconds for a, b in pairs
              if a.seconds and b.seconds]
    if not ratios:
        return "-"
    mean = math.exp(sum(math.log(r) for r in ratios) / len(ratios))
    text = format_ratio(mean)
    if len(ratios) < len(programs):
        text += f" (of {len(ratios)})"
    return text


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |",
             "|" + "|".join(["---"] + ["---:"] * (len(header) - 1)) + "|"]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def machine_text():
    cpu = platform.processor() or "unknown CPU"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{cpu}, {os.cpu_count()} CPUs, Linux {platform.release()}"


def package_version(package):
    done = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package],
                          capture_output=True, text=True)
    return done.stdout.strip() if done.returncode == 0 else "not installed"


def floor_texts(program, cells, works, rates, floor_of=floor_seconds):
    """A floor (floor_of: the node store's or the evaluation floor) and
    quirn's time over it, as two table cells."""
    work = works.get(program)
    floor = floor_of(work, rates) if work is not None and rates else None
    if floor is None:
        return ["-", "-"]
    quirn = cells[program, "quirn"].seconds
    ratio = f"{quirn / floor:.2f}" if quirn and floor > 0 else "-"
    return [format_ms(floor), ratio]


def with_evaluation_floor(works):
    """Whether the counting run counted the evaluator's steps."""
    return any(w is not None and w.steps is not None for w in works.values())


def work_table(programs, works, cells, rates):
    counted = with_evaluation_floor(works)
    step_header = ([name for name, _ in STEP_RATES]
                   + ["evaluation floor (ms)", "quirn ÷ evaluation floor"]
                   if counted else [])
    header = ["program", "allocations", "collections", "marked", "swept",
              "freed", "floor (ms)", "quirn ÷ floor"] + step_header
    rows = []
    for p in programs:
        work = works.get(p)
        if work is None:
            rows.append([p] + ["-"] * (len(header) - 1))
            continue
        steps = []
        if counted:
            steps = ([f"{work.steps[name]:,}" if work.steps else "-"
                      for name, _ in STEP_RATES]
                     + floor_texts(p, cells, works, rates,
                                   evaluation_floor_seconds))
        rows.append([p] + [f"{n:,}" for n in (
            work.allocations, work.collections, work.marked, work.swept,
            work.freed)] + floor_texts(p, cells, works, rates) + steps)
    return table(header, rows)


def report(cells, options, systems, works, rates):
    programs = [p for p in options.program_list if p != STARTUP]
    peers = [s for s in systems if s not in WEB_SYSTEMS]
    web = [s for s in (GROW, WEB, BROWSER) if s in systems]
    header = ["program"] + systems
    with_floor = bool(rates) and bool(works)
    with_steps = with_floor and with_evaluation_floor(works)
    parts = [
        "# Benchmark results",
        "",
        f"{datetime.datetime.now():%Y-%m-%d %H:%M}, {machine_text()}.",
        f"quirn: `{os.path.relpath(options.quirn, ROOT_DIR)}`. "
        + ", ".join(f"{p} {package_version(PEER_PACKAGES[p])}"
                    for p in peers) + ".",
        "",
        f"Whole-process wall time, median of {options.runs} runs after "
        f"{options.warmup} warm-up run(s) (hyperfine), in milliseconds. "
        "In brackets the ratio quirn/peer: above 1 quirn is slower; in the "
        f"{GROW} column (quirn {GROW_OPTION}: the store grown in proportion "
        "to its live data) the ratio to quirn's default; in the "
        f"{WEB} column (the web build under node, where it was built) and the "
        f"{BROWSER} column (the same in a Chromium worker, timed in the page "
        "from the typed line to the next prompt, the module's start not "
        "counted) the ratio web/native. "
        f"A * marks a program whose check run took over {options.slow:g} s "
        "and was timed from that one run. Every time comes from a run whose "
        "output was checked.",
    ]
    if programs:
        floor_header = ((["floor", "quirn ÷ floor"] if with_floor else [])
                        + (["evaluation floor", "quirn ÷ evaluation floor"]
                           if with_steps else []))
        rows = [[p, time_text(cells[p, "quirn"], None)]
                + [web_time_text(cells[p, s], cells[p, "quirn"]) for s in web]
                + (floor_texts(p, cells, works, rates) if with_floor else [])
                + (floor_texts(p, cells, works, rates, evaluation_floor_seconds)
                   if with_steps else [])
                + [time_text(cells[p, s], cells[p, "quirn"]) for s in peers]
                for p in programs]
        if peers or web:
            rows.append(["geometric mean (grow/default, web/native, quirn/peer)", ""]
                        + [geometric_mean_text(cells, programs, None, s)
                           for s in web]
                        + [""] * len(floor_header)
                        + [geometric_mean_text(cells, programs, s)
                           for s in peers])
            if GROW in systems and peers:
                rows.append([f"geometric mean ({GROW}/peer)", ""]
                            + [""] * len(web) + [""] * len(floor_header)
                            + [geometric_mean_text(cells, programs, s, quirn=GROW)
                               for s in peers])
        parts += ["", "## Time (ms)", "",
                  table(["program", "quirn"]
                        + [f"{s} ({'grow/default' if s == GROW else 'web/native'})" for s in web]
                        + floor_header + peers, rows)]
        if with_floor:
            parts += [
                "", "## Forced work and the floor", "",
                "The node-store work each program forces, counted from its "
                "collector's lines in a run with *GC-FLAG* set, and the floor: "
                "that work at this machine's best-case rates, measured by "
                "`quirn_floor_rates` on quirn's node layout (10-byte nodes, "
                "2000-node segments): "
                f"{rates['alloc_ns']:.2f} ns per allocation, "
                f"{rates['mark_ns']:.2f} ns per live node marked, "
                f"{rates['sweep_ns']:.2f} ns per node swept and "
                f"{rates['free_ns']:.2f} ns more per node freed. "
                "The floor leaves out evaluation, printing and start-up."
                + (" The evaluation floor adds the evaluator's own forced "
                   "steps, counted by the counting build and costed by the "
                   "same program, each step alone in a loop with the "
                   "evaluator's globals in memory: "
                   f"{rates['evaluation_ns']:.2f} ns per evaluation (the "
                   "keyboard poll's countdown, behind which the hook test "
                   "waits), "
                   f"{rates['form_ns']:.2f} ns per form (the trace record "
                   "and two protected slots) and "
                   f"{rates['application_ns']:.2f} ns per closure "
                   "application (two protected slots and the switch of "
                   "Environment). It still leaves out dispatch, variable "
                   "lookup and the built-ins' work other than their "
                   "allocations." if with_steps else ""),
                "", work_table(programs, works, cells, rates)]
    if STARTUP in options.program_list:
        parts += ["", "## Start-up (ms)", "",
                  "quirn on an empty standard input; each peer on an empty "
                  "program.", "",
                  table(["", *systems],
                        [["start-up"] + [
                            time_text(cells[STARTUP, s], None) if s == "quirn" else
                            web_time_text(cells[STARTUP, s], cells[STARTUP, "quirn"])
                            if s in (GROW, WEB, BROWSER) else
                            time_text(cells[STARTUP, s], cells[STARTUP, "quirn"])
                            for s in systems]])]
    if programs:
        rows = [[p] + [memory_text(cells[p, s]) for s in systems]
                for p in options.program_list]
        parts += ["", "## Peak memory (MB, maximum resident set size)", "",
                  table(header, rows)]
    if peers:
        parts += ["", "## How the peers run", ""]
        parts += [f"- {p}: `{' '.join(PEERS[p][1]).replace('{}', 'FILE')}`"
                  f"{PEER_NOTES[p]}" for p in peers]
    return "\n".join(parts) + "\n"


def main():
    options = parse_options()
    if options.list:
        print("programs:", ", ".join([n for n, _ in PROGRAMS] + [STARTUP]))
        print("peers:", ", ".join(PEER_ORDER))
        return
    if not os.access(options.quirn, os.X_OK):
        sys.exit(f"no quirn program at {options.quirn}; build it first"
                 " (make)")
    systems = (["quirn"] + ([] if options.no_grow else [GROW])
               + ([WEB] if options.web else [])
               + ([BROWSER] if options.site else []))
    for peer in options.peer_list:
        if shutil.which(PEERS[peer][1][0]):
            systems.append(peer)
        else:
            print(f"{peer} is not installed; left out", file=sys.stderr)
    cells = {}
    works = {}
    rates = node_store_rates(options)
    if rates:
        print("node store rates (ns):", " ".join(
            f"{k} {v:.2f}" for k, v in rates.items()), file=sys.stderr)
        for program in options.program_list:
            if program == STARTUP or program in OPT_IN_ONLY:
                continue
            print(f"{program:>15} counting", end=" ", file=sys.stderr,
                  flush=True)
            works[program] = forced_work(program, options)
            work = works[program]
            print("failed" if work is None else
                  f"{work.allocations:,} allocations, "
                  f"{work.collections:,} collections", file=sys.stderr,
                  flush=True)
    with tempfile.TemporaryDirectory() as scratch:
        json_dir = options.json_dir or scratch
        os.makedirs(json_dir, exist_ok=True)
        for program in options.program_list:
            for system in systems:
                if system == BROWSER:
                    continue
                print(f"{program:>15} {system:<11}", end=" ",
                      file=sys.stderr, flush=True)
                cell = measure(system, program, options, scratch, json_dir)
                cells[program, system] = cell
                print(time_text(cell, None), file=sys.stderr, flush=True)
    if BROWSER in systems:
        print(f"{'all':>15} {BROWSER}", file=sys.stderr, flush=True)
        cells.update(browser_cells(options))
    text = report(cells, options, systems, works, rates)
    with open(options.output, "w") as f:
        f.write(text)
    print(text)
    print(f"written to {os.path.abspath(options.output)}", file=sys.stderr)


if __name__ == "__main__":
    main()
