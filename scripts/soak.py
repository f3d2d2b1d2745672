#!/usr/bin/env python3
"""Soak test: random but well-formed programs fed to one long quirn session.

Each program defines functions and macros, loops, builds and takes apart
lists and strings, makes objects and sends them messages, leaves through
CATCH/THROW, RETURN and GO, raises errors on purpose inside ERRSET (an
evaluation stack overflow among them), prints forms and reads them back
from a character queue and from a file, and forces collections. Its last form is a list that
starts with SOAK-END and holds every result the program computed; the script
knows what each result must be. After every program it checks that the
answer came within the time limit and was right, and that the process's
resident memory (VmRSS) stays under the bound. When quirn dies or hangs the
failure is counted, the program is kept, and a new session starts.

    soak.py --quirn build-asan/quirn --seconds 600 [--max-rss-mb 400] [--seed 1]
            [--keep-failures DIR]
"""
import argparse
import os
import random
import select
import subprocess
import sys
import tempfile
import time

# Names are taken from a small pool, so the data a program leaves behind is
# replaced by later programs and the live data of the session stays bounded.
NAME_POOL = 12
# The console line editor keeps 199 characters of a line.
MAX_LINE = 190
PROGRAM_TIMEOUT_SECONDS = 120
# How often a line of progress is printed.
PROGRESS_SECONDS = 60


def fib(n):
    a, b = 0, 1
    for _ in range(n):
        a, b = b, a + b
    return a


class Program:
    """Lines of Lisp and the printed results they must give, in order."""

    def __init__(self, rng, number):
        self.rng = rng
        self.number = number
        self.lines = []
        self.results = []

    def name(self, stem):
        return "%s%d" % (stem, self.rng.randrange(NAME_POOL))

    def add(self, *lines):
        for line in lines:
            assert len(line) <= MAX_LINE, line
            self.lines.append(line)

    def result(self, form, expected):
        """Evaluates `form` into a result variable checked at the end."""
        var = "r%d" % len(self.results)
        self.add("(setq %s %s)" % (var, form))
        self.results.append((var, expected))

    def finish(self):
        vars_ = " ".join(v for v, _ in self.results)
        self.add("(list 'soak-end %d %s)" % (self.number, vars_))
        expected = " ".join(str(e) for _, e in self.results)
        return "\n".join(self.lines) + "\n", ("(SOAK-END %d %s)" % (self.number, expected)).replace("  ", " ")


# ---- Program parts ------------------------------------------------------------

def part_recursion(p):
    f, k = p.name("fib"), p.rng.randint(5, 17)
    p.add("(defun %s (n) (if (< n 2) n (+ (%s (- n 1)) (%s (- n 2)))))" % (f, f, f))
    p.result("(%s %d)" % (f, k), fib(k))


def part_lists(p):
    l, k = p.name("lst"), p.rng.randint(4, 400)
    p.add("(setq %s nil)" % l, "(dotimes (i %d) (setq %s (cons i %s)))" % (k, l, l))
    p.result("(length (reverse (append %s %s)))" % (l, l), 2 * k)
    p.result("(apply '+ (mapcar '1+ %s))" % l, k * (k + 1) // 2)
    p.result("(length (remove 3 %s))" % l, k - 1)
    p.result("(cdr (assoc 2 (mapcar (lambda (x) (cons x (* x x))) %s)))" % l, 4)
    p.result("(length (subst 'a 1 (list %s %s)))" % (l, l), 2)
    p.result("(let ((n 0)) (dolist (x (reverse %s) n) (setq n (+ n x))))" % l, k * (k - 1) // 2)


def part_strings(p):
    s, k = p.name("str"), p.rng.randint(1, 300)
    p.add('(setq %s "")' % s, '(dotimes (i %d) (setq %s (strcat %s "ab")))' % (k, s, s))
    p.result("(flatc %s)" % s, 2 * k)
    p.result("(flatc (substr %s 2 %d))" % (s, k), k)
    p.result("(char %s %d)" % (s, k - 1), 97 if (k - 1) % 2 == 0 else 98)
    p.result("(char (string %d) 0)" % (65 + k % 26), 65 + k % 26)


def part_objects(p):
    c, o, k = p.name("cls"), p.name("obj"), p.rng.randint(1, 60)
    p.add("(setq %s (class :new '(v) '(made)))" % c,
          "(%s :answer :isnew '() '((setq made (if made (1+ made) 1)) (setq v 0) self))" % c,
          "(%s :answer :add '(d) '((setq v (+ v d)) v))" % c,
          "(setq %s (%s :new))" % (o, c),
          "(dotimes (i %d) (%s :add i))" % (k, o))
    p.result("(%s :add 0)" % o, k * (k - 1) // 2)
    sub = p.name("sub")
    p.add("(setq %s (class :new '() nil %s))" % (sub, c),
          "(%s :answer :add '(d) '((self :sendsuper :add (* 2 d))))" % sub)
    p.result("((%s :new) :add %d)" % (sub, k), 2 * k)


def part_exits(p):
    t, k = p.name("tag"), p.rng.randint(0, 99)
    p.result("(catch '%s (dotimes (i 100) (if (= i %d) (throw '%s (* i i)))))" % (t, k, t), k * k)
    p.result("(prog ((i 0)) top (if (= i %d) (return i)) (setq i (1+ i)) (go top))" % k, k)
    p.result("(do ((i 0 (1+ i)) (s 0 (+ s i))) ((= i %d) s))" % k, k * (k - 1) // 2)
    g = p.name("thrower")
    p.add("(defun %s (n) (if (= n 0) (throw 'deep 'out) (%s (- n 1))))" % (g, g))
    p.result("(catch 'deep (%s %d))" % (g, k), "OUT")


def part_errors(p):
    forms = ["(car %d)" % p.rng.randint(1, 9), '(error "on purpose" 7)', "(undefined-fn 1)",
             "(+ 'a 1)", "(throw 'nowhere 1)", "(aref (make-array 2) 5)"]
    p.result("(errset %s nil)" % p.rng.choice(forms), "NIL")
    p.result("(errset (+ 1 2) nil)", "(3)")
    if p.rng.random() < 0.3:
        d = p.name("deep")
        p.add("(defun %s (n) (if (= n 0) 0 (+ 1 (%s (- n 1)))))" % (d, d))
        p.result("(errset (%s 100000) nil)" % d, "NIL")


def part_garbage(p):
    k = p.rng.randint(1, 30)
    p.add("(dotimes (i %d) (make-array 500) (strcat \"garbage\" \"string\") (list 1 2 3))" % k)
    if p.rng.random() < 0.5:
        p.add("(gc)")
    pl = p.name("plist")
    p.add("(putprop '%s %d 'weight)" % (pl, k))
    p.result("(get '%s 'weight)" % pl, k)


def part_macros(p):
    m, k = p.name("bump"), p.rng.randint(0, 1000)
    p.add("(defmacro %s (v n) `(setq ,v (+ ,v ,n)))" % m)
    p.result("(let ((x %d)) (%s x 2) (%s x 3) x)" % (k, m, m), k + 5)
    p.result("(let ((l (list 1 2))) `(a ,@l ,%d))" % k, "(A 1 2 %d)" % k)


def part_printing(p):
    k = p.rng.randint(-30000, 30000)
    form = "(a \"s t\" %d (b . c) 1.5)" % k
    p.result("(let ((q (cons nil nil))) (prin1 '%s q) (equal (read q) '%s))" % (form, form), "T")
    p.add("(let ((f (openo \"soak.tmp\"))) (print %d f) (print 'two f) (close f))" % k)
    p.result("(let ((f (openi \"soak.tmp\"))) (prog1 (list (read f) (read f) (read f)) (close f)))",
             "(%d TWO NIL)" % k)


PARTS = [part_recursion, part_lists, part_strings, part_objects, part_exits, part_errors,
         part_garbage, part_macros, part_printing]


def make_program(rng, number):
    p = Program(rng, number)
    for part in rng.sample(PARTS, rng.randint(2, len(PARTS))):
        part(p)
    return p.finish()


# ---- Running ------------------------------------------------------------------

def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def session_env():
    """A sanitizer build keeps up to 256 MB of freed blocks in quarantine,
    which would read as growth; a small quarantine keeps the bound meaningful."""
    env = dict(os.environ)
    env.pop("COMSPEC", None)
    options = env.get("ASAN_OPTIONS", "")
    if "quarantine_size_mb" not in options:
        env["ASAN_OPTIONS"] = (options + ":" if options else "") + "quarantine_size_mb=16"
    return env


class Session:
    def __init__(self, quirn, folder):
        self.proc = subprocess.Popen([quirn], cwd=folder, env=session_env(), stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.out = b""

    def run(self, text, answer, timeout):
        """The answer line's text, or a description of what went wrong."""
        try:
            self.proc.stdin.write(text.encode("latin-1"))
            self.proc.stdin.flush()
        except BrokenPipeError:
            return "died before the program (status %s)" % self.proc.poll()
        marker = answer.split(" ")[0] + " " + answer.split(" ")[1] + " "
        deadline = time.time() + timeout
        while True:
            at = self.out.find(marker.encode())
            if at >= 0 and b"\n" in self.out[at:]:
                end = self.out.index(b"\n", at)
                line = self.out[at:end].decode("latin-1")
                self.out = self.out[end + 1:]
                return line
            left = deadline - time.time()
            if left <= 0:
                return "no answer within %d s" % timeout
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if ready:
                chunk = os.read(self.proc.stdout.fileno(), 65536)
                if not chunk:
                    self.proc.wait()
                    errors = self.proc.stderr.read().decode("latin-1", "replace")
                    return "died with status %d: %s" % (self.proc.returncode, errors[-2000:])
                self.out = (self.out + chunk)[-200000:]

    def close(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.close()
                self.proc.wait(timeout=60)
            except (BrokenPipeError, subprocess.TimeoutExpired):
                self.proc.kill()
                self.proc.wait()
        return self.proc.returncode


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--quirn", required=True)
    ap.add_argument("--seconds", type=float, default=300)
    ap.add_argument("--max-rss-mb", type=float, default=400)
    ap.add_argument("--seed", type=int, default=int(time.time()))
    ap.add_argument("--keep-failures", default=None, help="folder for the programs that failed")
    opts = ap.parse_args()
    rng = random.Random(opts.seed)
    quirn = os.path.abspath(opts.quirn)
    print("soak: seed %d, %g s, memory bound %g MB" % (opts.seed, opts.seconds, opts.max_rss_mb),
          flush=True)
    passed = failed = sessions = 0
    peak_kb = 0
    history = ""  # every program of the current session, to replay a failure
    stop_at = time.time() + opts.seconds
    next_progress = time.time() + PROGRESS_SECONDS
    with tempfile.TemporaryDirectory() as folder:
        session = Session(quirn, folder)
        sessions = 1
        number = 0
        while time.time() < stop_at:
            number += 1
            text, answer = make_program(rng, number)
            history += text
            got = session.run(text, answer, PROGRAM_TIMEOUT_SECONDS)
            kb = rss_kb(session.proc.pid)
            peak_kb = max(peak_kb, kb)
            if time.time() >= next_progress:
                next_progress += PROGRESS_SECONDS
                print("soak: %d programs, VmRSS %d KB" % (number, kb), flush=True)
            problem = None
            if got != answer:
                problem = "expected %s, got %s" % (answer, got)
            elif kb > opts.max_rss_mb * 1024:
                problem = "resident memory %d KB over the bound" % kb
            if problem is None:
                passed += 1
                continue
            failed += 1
            print("FAIL program %d: %s" % (number, problem), flush=True)
            if opts.keep_failures:
                os.makedirs(opts.keep_failures, exist_ok=True)
                path = os.path.join(opts.keep_failures, "soak-%d-%d.lsp" % (opts.seed, number))
                with open(path, "w", encoding="latin-1") as f:
                    f.write(history)
                print("  session so far kept in %s" % path)
            session.close()
            session = Session(quirn, folder)
            sessions += 1
            history = ""
        status = session.close()
        if status != 0:
            failed += 1
            print("FAIL the last session ended with status %s" % status)
    print("soak: %d programs in %d sessions, peak VmRSS %d KB" % (passed + failed, sessions, peak_kb))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
