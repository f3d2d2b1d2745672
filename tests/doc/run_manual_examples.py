#!/usr/bin/env python3
"""Runs every example of the user's manual and compares the dialogue exactly.

An example is a fenced block whose info string begins with `quirn` or
`quirnpc` (the program that runs it). It shows the dialogue as the program
prints it with piped input: each line that begins with a prompt ("> ",
"1> ", "1:> ", "2:1> " ...) carries one input line after the prompt, every
other line is output. The banner line is left out, and so is the prompt
printed when the input ends:

    ```quirn
    > (+ 1 2)
    3
    ```

A block may begin with a command line, `$ quirn ARGS`; the program then
runs with those arguments, the block shows the banner too (when the program
prints one) and what goes to standard error among the rest, as a terminal
would, and it needs no input line. `< NAME` at the end of the command line
takes standard input from the file block NAME instead. Each block runs
alone, in a fresh folder, so a block holds its own set-up. A block tagged
`lisp file=NAME` is written as the file NAME into the folder of the next
example (several may precede one example).

Words after the program name: `skip-under-gc-stress` (the example shows
collection counts, free nodes or node addresses, which differ when every
allocation collects) and `png=NAME` (the example is the picture of that
name: `--make-png NAME --output FILE` runs it through quirnpc with
--screen-png=FILE instead of testing the manual).

A block that cannot be parsed (an unknown word, an unclosed fence, a block
with no input line, a file block with no example after it) is a failure
naming its line in the manual.

With --check-index the manual must also have an entry for every built-in
that quirnpc (which has all of quirn's and its own) defines at start-up: a
link [`NAME`](#anchor) in the index whose anchor is an id in the manual;
and every link inside the manual must lead to an id or a heading.
"""
import argparse
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile

TIMEOUT_SECONDS = 60
PROMPT = re.compile(r"^((?:\d+:)?\d*>)(?: (.*))?$")
FENCE = re.compile(r"^(`{3,})(.*)$")
PROGRAMS = ("quirn", "quirnpc")
FLAGS = ("skip-under-gc-stress",)
INDEX_LINK = re.compile(r"\[`([^`]+)`\]\(#([^)]+)\)")
ANCHOR = re.compile(r'id="([^"]+)"')
LINK = re.compile(r"\]\(#([^)]+)\)")
HEADING = re.compile(r"^#+ (.*)$", re.M)
# Prints (BUILTIN name) for every symbol whose start-up value is a built-in
# (*UNBOUND* is left out: a variable holding it counts as unbound).
LIST_BUILTINS = (b"(dotimes (i 199) (dolist (s (remove '*unbound* (aref *obarray* i))) (if (and (boundp s) "
                 b"(member (type-of (symbol-value s)) '(:subr :fsubr))) (print (list 'builtin s)))))\n")


class ManualError(Exception):
    """A block of the manual that cannot be run, with its line number."""

    def __init__(self, line, message):
        super().__init__("manual line %d: %s" % (line, message))


def read_blocks(path):
    """The fenced blocks of the manual: (first line number, info words, lines)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    blocks, number = [], 0
    while number < len(lines):
        opening = FENCE.match(lines[number])
        number += 1
        if not opening:
            continue
        start, fence = number, opening.group(1)
        body = []
        while number < len(lines) and lines[number].rstrip() != fence:
            body.append(lines[number])
            number += 1
        if number == len(lines):
            raise ManualError(start, "the block is never closed")
        number += 1
        blocks.append((start, opening.group(2).split(), body))
    return blocks


def parse_examples(path):
    """The examples of the manual, each a dict ready for run_example."""
    examples, files = [], []
    for start, words, body in read_blocks(path):
        if words and words[0] == "lisp" and any(w.startswith("file=") for w in words):
            names = [w[5:] for w in words[1:] if w.startswith("file=")]
            if len(words) != 2 or not names[0]:
                raise ManualError(start, "a file block is tagged lisp file=NAME")
            files.append((names[0], "".join(l + "\n" for l in body)))
            continue
        if not words or not words[0].startswith("quirn"):
            continue
        example = parse_example(start, words, body)
        example["files"], files = dict(files), []
        if example["stdin_file"] is not None and example["stdin_file"] not in example["files"]:
            raise ManualError(start + 1, "no file block %s before the example" % example["stdin_file"])
        examples.append(example)
    if files:
        raise ManualError(0, "file block %s has no example after it" % files[-1][0])
    return examples


def parse_example(start, words, body):
    if words[0] not in PROGRAMS:
        raise ManualError(start, "unknown program '%s'" % words[0])
    example = {"line": start, "program": words[0], "args": None, "png": None,
               "stdin_file": None, "flags": set(), "expected": []}
    for word in words[1:]:
        if word.startswith("png="):
            example["png"] = word[4:]
        elif word in FLAGS:
            example["flags"].add(word)
        else:
            raise ManualError(start, "unknown word '%s' after %s" % (word, words[0]))
    if body and body[0].startswith("$ "):
        command = shlex.split(body[0][2:])
        if not command or command[0] != example["program"]:
            raise ManualError(start + 1, "the command line must run %s" % example["program"])
        if len(command) > 2 and command[-2] == "<":
            example["stdin_file"] = command[-1]
            command = command[:-2]
        example["args"] = command[1:]
        body = body[1:]
    inputs = []
    for line in body:
        prompt = PROMPT.match(line)
        if prompt:
            inputs.append(prompt.group(2) or "")
            line = prompt.group(1) + (" " + prompt.group(2) if prompt.group(2) else "")
        example["expected"].append(line)
    if example["stdin_file"] is not None and inputs:
        raise ManualError(start, "the example has input lines and a file as standard input")
    if not inputs and example["args"] is None:
        raise ManualError(start, "the example has no input line after a prompt")
    example["input"] = "".join(l + "\n" for l in inputs).encode("latin-1")
    return example


def normalised_lines(output):
    """The output as lines, with the trailing space of a bare prompt dropped
    (the manual cannot keep it) and the prompt shown at end of input cut."""
    lines = output.decode("latin-1").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    lines = [l.rstrip(" ") if PROMPT.match(l.rstrip(" ")) and l.rstrip(" ").endswith(">") else l
             for l in lines]
    if lines and PROMPT.match(lines[-1]) and lines[-1].endswith(">"):
        lines.pop()
    return lines


def run_program(example, programs, extra_args=()):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in example["files"].items():
            with open(os.path.join(folder, name), "w", encoding="latin-1") as f:
                f.write(text)
        env = dict(os.environ)
        env.pop("COMSPEC", None)
        env.pop("QUIRN_PATH", None)  # LOAD then searches only the folders the build knows
        command = [programs[example["program"]]] + list(extra_args) + (example["args"] or [])
        stdin = example["input"]
        if example["stdin_file"] is not None:
            stdin = example["files"][example["stdin_file"]].encode("latin-1")
        # A command-line example shows standard error among the output.
        errors = subprocess.PIPE if example["args"] is None else subprocess.STDOUT
        return subprocess.run(command, input=stdin, cwd=folder, env=env,
                              stdout=subprocess.PIPE, stderr=errors, timeout=TIMEOUT_SECONDS)


def check_example(example, programs):
    """An empty text when the example passes, else what went wrong."""
    try:
        proc = run_program(example, programs)
    except subprocess.TimeoutExpired:
        return "timed out after %d s" % TIMEOUT_SECONDS
    problems = []
    actual = normalised_lines(proc.stdout)
    if example["args"] is None:
        if not actual or not actual[0].startswith("QUIRN version 1.7, "):
            problems.append("no banner line")
        actual = actual[1:]
    if actual != example["expected"]:
        diff = difflib.unified_diff([l + "\n" for l in example["expected"]],
                                    [l + "\n" for l in actual], "manual", "actual")
        problems.append("output differs:\n" + "".join(diff))
    if proc.returncode < 0:
        problems.append("killed by signal %d" % -proc.returncode)
    errors = proc.stderr if example["args"] is None else proc.stdout
    if b"runtime error" in errors or b"Sanitizer" in errors:
        problems.append("sanitizer report:\n" + errors.decode("latin-1"))
    return "\n".join(problems)


def make_png(examples, programs, name, output):
    chosen = [e for e in examples if e["png"] == name]
    if len(chosen) != 1:
        print("the manual has %d examples making %s" % (len(chosen), name))
        return 1
    proc = run_program(chosen[0], programs, ["--screen-png=" + os.path.abspath(output)])
    if proc.returncode != 0 or not os.path.exists(output):
        print("quirnpc did not write %s (status %d)" % (output, proc.returncode))
        return 1
    return 0


def heading_anchor(heading):
    """The anchor a Markdown renderer gives a heading: its words in lower
    case joined by hyphens, without tags and punctuation."""
    words = re.sub(r"<[^>]*>", "", heading).lower()
    return re.sub(r"[^a-z0-9 _-]", "", words).replace(" ", "-")


def anchors_of(text):
    return set(ANCHOR.findall(text)) | {heading_anchor(h) for h in HEADING.findall(text)}


def broken_links(path):
    """The targets of the manual's own links that lead nowhere."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return sorted(set(LINK.findall(text)) - anchors_of(text))


def missing_index_entries(path, quirnpc):
    """The built-ins of quirnpc that the manual's index does not lead to."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    anchors = anchors_of(text)
    indexed = {name for name, anchor in INDEX_LINK.findall(text) if anchor in anchors}
    proc = subprocess.run([quirnpc], input=LIST_BUILTINS, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=TIMEOUT_SECONDS)
    names = re.findall(r"^\(BUILTIN (\S+)\)$", proc.stdout.decode("latin-1"), re.M)
    if not names:
        return ["quirnpc listed no built-ins"]
    return sorted(set(names) - indexed)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quirn")
    parser.add_argument("--quirnpc", required=True)
    parser.add_argument("--gc-stress", action="store_true", help="the programs collect at every allocation")
    parser.add_argument("--make-png", metavar="NAME", help="write the picture NAME instead of testing")
    parser.add_argument("--output", help="where --make-png writes the picture")
    parser.add_argument("--check-index", action="store_true",
                        help="every built-in of quirnpc must have an entry in the index")
    parser.add_argument("manual")
    opts = parser.parse_args()
    programs = {"quirn": opts.quirn and os.path.abspath(opts.quirn),
                "quirnpc": os.path.abspath(opts.quirnpc)}
    try:
        examples = parse_examples(opts.manual)
    except ManualError as error:
        print("FAIL %s" % error)
        return 1
    if opts.make_png:
        return make_png(examples, programs, opts.make_png, opts.output)
    passed = failed = skipped = 0
    for example in examples:
        if opts.gc_stress and "skip-under-gc-stress" in example["flags"]:
            skipped += 1
            continue
        problem = check_example(example, programs)
        if problem:
            failed += 1
            print("FAIL manual line %d (%s):\n%s\n" % (example["line"], example["program"], problem))
        else:
            passed += 1
    if opts.check_index:
        missing = missing_index_entries(opts.manual, programs["quirnpc"])
        if missing:
            failed += 1
            print("FAIL the index has no entry for: %s" % " ".join(missing))
        broken = broken_links(opts.manual)
        if broken:
            failed += 1
            print("FAIL links lead nowhere: %s" % " ".join("#" + b for b in broken))
    print("%d passed, %d failed, %d skipped under GC stress" % (passed, failed, skipped))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
