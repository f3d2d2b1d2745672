#!/usr/bin/env python3
"""Runs transcript cases: Lisp input piped into quirn (or quirnpc) and the
exact console output expected, banner line excluded.

A case file holds cases of this form (sections run to the next header):

    === name of the case
    --- args
    -v prog.lsp
    --- file prog.lsp
    (print 1)
    --- input
    (+ 1 2)
    --- output
    > (+ 1 2)
    3
    >
    --- expect-file out.txt escaped
    line\\r\\n

Sections: `args` (one command line, split on white space), `program`
(quirn or quirnpc), `skip-under-gc-stress` (empty: the case counts
collections or free nodes, which differ when every allocation collects), `env` (NAME=value lines), `file NAME` (a file made in
the case's folder before the run), `input`, `output`, `status` (the exit
status), `expect-file NAME` (a file's contents after the run). A section
header may end in `escaped`: its text then has backslash escapes and no
final newline. `output` and `input` may be left out (empty input; output not
checked). Blank lines at the end of a case are dropped (they separate
cases); an output that ends in a blank line is written escaped. Each case
runs in a fresh temporary folder.
"""
import argparse
import codecs
import difflib
import os
import subprocess
import sys
import tempfile

TIMEOUT_SECONDS = 60


def parse_cases(path):
    cases = []
    case = None
    section = None
    with open(path, encoding="latin-1") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    def end_section():
        # Blank lines before the next case separate cases; they are not text.
        while section is not None and section["lines"] and section["lines"][-1] == "":
            section["lines"].pop()

    for line in lines:
        if line.startswith("=== "):
            end_section()
            case = {"name": line[4:].strip(), "sections": []}
            cases.append(case)
            section = None
        elif line.startswith("--- ") and case is not None:
            words = line[4:].split()
            escaped = words[-1] == "escaped"
            if escaped:
                words = words[:-1]
            section = {"kind": words[0], "arg": " ".join(words[1:]), "escaped": escaped, "lines": []}
            case["sections"].append(section)
        elif section is not None:
            section["lines"].append(line)
    end_section()
    return cases


def section_bytes(section):
    if section["escaped"]:
        text = "\n".join(section["lines"])
        return codecs.decode(text, "unicode_escape").encode("latin-1")
    return "".join(l + "\n" for l in section["lines"]).encode("latin-1")


def run_case(case, programs, gc_stress):
    program = programs["quirn"]
    args, env_extra, files, expected_files = [], {}, [], []
    stdin, expected_out, expected_status = b"", None, None
    for s in case["sections"]:
        kind = s["kind"]
        if kind == "args":
            args = " ".join(s["lines"]).split()
        elif kind == "program":
            program = programs[s["lines"][0].strip()]
        elif kind == "env":
            for l in s["lines"]:
                k, _, v = l.partition("=")
                env_extra[k] = v
        elif kind == "file":
            files.append((s["arg"], section_bytes(s)))
        elif kind == "input":
            stdin = section_bytes(s)
        elif kind == "output":
            expected_out = section_bytes(s)
        elif kind == "status":
            expected_status = int(s["lines"][0])
        elif kind == "expect-file":
            expected_files.append((s["arg"], section_bytes(s)))
        elif kind == "skip-under-gc-stress":
            if gc_stress:
                return None
        else:
            return "unknown section '%s'" % kind
    with tempfile.TemporaryDirectory() as folder:
        for name, data in files:
            full = os.path.join(folder, name)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(data)
        env = dict(os.environ)
        env.pop("COMSPEC", None)
        env.update(env_extra)
        try:
            proc = subprocess.run([program] + args, input=stdin, cwd=folder, env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  timeout=TIMEOUT_SECONDS)
        except subprocess.TimeoutExpired:
            return "timed out after %d s" % TIMEOUT_SECONDS
        out = proc.stdout
        problems = []
        if not out.startswith(b"QUIRN version 1.7, "):
            problems.append("no banner line: %r" % out[:80])
        body = out.split(b"\n", 1)[1] if b"\n" in out else b""
        if expected_out is not None and body != expected_out:
            diff = difflib.unified_diff(
                expected_out.decode("latin-1").splitlines(True),
                body.decode("latin-1").splitlines(True), "expected", "actual")
            problems.append("output differs:\n" + "".join(diff))
        if expected_status is not None and proc.returncode != expected_status:
            problems.append("exit status %d, expected %d" % (proc.returncode, expected_status))
        elif expected_status is None and proc.returncode < 0:
            problems.append("killed by signal %d" % -proc.returncode)
        if b"runtime error" in proc.stderr or b"Sanitizer" in proc.stderr:
            problems.append("sanitizer report:\n" + proc.stderr.decode("latin-1"))
        for name, data in expected_files:
            full = os.path.join(folder, name)
            if not os.path.exists(full):
                problems.append("file %s was not written" % name)
                continue
            with open(full, "rb") as f:
                actual = f.read()
            if actual != data:
                problems.append("file %s holds %r, expected %r" % (name, actual, data))
        return "\n".join(problems)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quirn", required=True)
    parser.add_argument("--quirnpc", required=True)
    parser.add_argument("--gc-stress", action="store_true", help="the programs collect at every allocation")
    parser.add_argument("files", nargs="+")
    opts = parser.parse_args()
    programs = {"quirn": os.path.abspath(opts.quirn), "quirnpc": os.path.abspath(opts.quirnpc)}
    passed = failed = skipped = 0
    for path in opts.files:
        for case in parse_cases(path):
            problem = run_case(case, programs, opts.gc_stress)
            if problem is None:
                skipped += 1
            elif problem:
                failed += 1
                print("FAIL %s: %s\n%s\n" % (os.path.basename(path), case["name"], problem))
            else:
                passed += 1
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
