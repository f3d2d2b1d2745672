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
collections or free nodes, which differ when every allocation collects),
`skip-under-small-limits` (empty: the output rests on an internal size
that the small-limits build shrinks, such as a file buffer's), `env`
(NAME=value lines), `file NAME` (a file made in the case's folder before
the run), `example NAME` (the file NAME of the
source tree's examples folder, copied into the case's folder), `input`,
`output`, `status` (the exit status), `expect-file NAME` (a file's contents
after the run), `expect-png NAME` (the SHA-256 of the pixels of the PNG
image NAME, decoded to rows of RGB bytes), `web-only` and `native-only`
(empty: the case runs only with, or only without, --web). A section
header may end in `escaped`: its text then has backslash escapes and no
final newline. Every section is bytes as the case file holds them. `output` and `input` may be left out (empty input; output not
checked). Blank lines at the end of a case are dropped (they separate
cases); an output that ends in a blank line is written escaped. Each case
runs in a fresh temporary folder. A run in which some file had no case that
runs in this build (all of them web-only, say) ends with the status CTest
counts as skipped: that file checked nothing.

With --web the programs are the web build's, run under node
(build-web/bin/quirn): its node addresses are one segment up (the printed
`#1000xxxx` is `#1001xxxx` there), which the expected output is adjusted
for, and it writes no screen images, so `expect-png` is not checked.
"""
import argparse
import codecs
import difflib
import hashlib
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from skipping import SKIPPED  # noqa: E402 (found through the path above)

TIMEOUT_SECONDS = 60
EXAMPLES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_INDEXED, PNG_RGB = 3, 2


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
        # Bytes, so that only the escapes change: other bytes (the UTF-8 of
        # a case written in it) stay as they are.
        return codecs.decode(text.encode("latin-1"), "unicode_escape").encode("latin-1")
    return "".join(l + "\n" for l in section["lines"]).encode("latin-1")


def paeth(left, up, up_left):
    p = left + up - up_left
    pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
    if pa <= pb and pa <= pc:
        return left
    return up if pb <= pc else up_left


def png_rgb_pixels(path):
    """The pixels of an 8-bit indexed or RGB PNG without interlacing, as
    rows of RGB bytes, so that a checksum does not depend on how the file
    was compressed."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG file")
    pos, chunks, idat = len(PNG_SIGNATURE), {}, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
    width, height, depth, color_type, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if depth != 8 or interlace != 0 or color_type not in (PNG_INDEXED, PNG_RGB):
        raise ValueError("unsupported PNG layout")
    step = 1 if color_type == PNG_INDEXED else 3
    stride = width * step
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            up_left = previous[i - step] if i >= step else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    pixels = b"".join(rows)
    if color_type == PNG_RGB:
        return pixels
    palette = chunks[b"PLTE"]
    return b"".join(palette[3 * i:3 * i + 3] for i in pixels)


# A node's address as the printer shows it: '#', segment 1000h-9FFFh, offset.
NODE_ADDRESS = re.compile(rb"#([1-9][0-9a-f]{3})([0-9a-f]{4})")


def web_addresses(text):
    """The output with each node address as the web build numbers it."""
    return NODE_ADDRESS.sub(lambda m: b"#%04x%s" % (int(m.group(1), 16) + 1, m.group(2)), text)


def run_case(case, programs, gc_stress, small_limits, web):
    program = programs["quirn"]
    args, env_extra, files, expected_files, expected_pngs = [], {}, [], [], []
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
        elif kind == "example":
            with open(os.path.join(EXAMPLES_DIR, s["arg"]), "rb") as f:
                files.append((s["arg"], f.read()))
        elif kind == "input":
            stdin = section_bytes(s)
        elif kind == "output":
            expected_out = section_bytes(s)
            if web:
                expected_out = web_addresses(expected_out)
        elif kind == "status":
            expected_status = int(s["lines"][0])
        elif kind == "expect-file":
            expected_files.append((s["arg"], section_bytes(s)))
        elif kind == "expect-png":
            if not web:
                expected_pngs.append((s["arg"], s["lines"][0].strip()))
        elif kind == "skip-under-gc-stress":
            if gc_stress:
                return None
        elif kind == "skip-under-small-limits":
            if small_limits:
                return None
        elif kind in ("web-only", "native-only"):
            if web != (kind == "web-only"):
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
        env.pop("QUIRN_PATH", None)  # LOAD's library path is what a case sets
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
        for name, checksum in expected_pngs:
            full = os.path.join(folder, name)
            try:
                actual = hashlib.sha256(png_rgb_pixels(full)).hexdigest()
            except (OSError, ValueError, KeyError, zlib.error) as e:
                problems.append("image %s cannot be read: %s" % (name, e))
                continue
            if actual != checksum:
                problems.append("image %s has pixel checksum %s, expected %s" % (name, actual, checksum))
        return "\n".join(problems)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quirn", required=True)
    parser.add_argument("--quirnpc", required=True)
    parser.add_argument("--gc-stress", action="store_true", help="the programs collect at every allocation")
    parser.add_argument("--small-limits", action="store_true",
                        help="the programs' internal tables and buffers have a few entries")
    parser.add_argument("--web", action="store_true", help="the programs are the web build's under node")
    parser.add_argument("files", nargs="+")
    opts = parser.parse_args()
    programs = {"quirn": os.path.abspath(opts.quirn), "quirnpc": os.path.abspath(opts.quirnpc)}
    passed = failed = skipped = 0
    unchecked = []
    for path in opts.files:
        ran = False
        for case in parse_cases(path):
            problem = run_case(case, programs, opts.gc_stress, opts.small_limits, opts.web)
            if problem is None:
                skipped += 1
                continue
            ran = True
            if problem:
                failed += 1
                print("FAIL %s: %s\n%s\n" % (os.path.basename(path), case["name"], problem))
            else:
                passed += 1
        if not ran:
            unchecked.append(os.path.basename(path))
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    if failed:
        return 1
    if unchecked:
        print("SKIP %s: no case runs in this build" % ", ".join(unchecked))
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main())
