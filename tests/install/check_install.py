#!/usr/bin/env python3
"""Checks `make install` into a DESTDIR staging folder with PREFIX=/usr and
`make uninstall` after it, as a user without root runs them: the programs,
manual pages, examples, library and word list land where they belong and
work from there (LOAD finds a file of the installed library from any
folder), the
list of installed files names exactly what was written, and uninstalling
removes exactly that, leaving files of other packages in the same folders.

The install goes through the top-level Makefile against an already built
build folder (nothing is compiled); the list of installed files is kept in
a temporary folder, so a real installation's list is never touched.
"""
import argparse
import os
import subprocess
import sys
import tempfile

PREFIX = "usr"
MAN_PAGES = ["quirn.1", "quirnpc.1"]
PROGRAMS = ["quirn", "quirnpc"]
DOC_FOLDER = os.path.join(PREFIX, "share", "doc", "quirn")
DATA_FOLDER = os.path.join(PREFIX, "share", "quirn")
LIBRARY_FOLDER = os.path.join(DATA_FOLDER, "lib")
# A module put in the installed library only, for the installed quirn to load.
PROBE_MODULE = "installed-probe"
BANNER = b"QUIRN version 1.7, "
# Files of other packages in the folders QUIRN installs into.
FOREIGN_FILES = [os.path.join(PREFIX, "bin", "other"),
                 os.path.join(PREFIX, "share", "man", "man1", "other.1"),
                 os.path.join(PREFIX, "share", "doc", "other", "README")]


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def read(path):
    with open(path, "rb") as f:
        return f.read()


def run_make(source, build, target, extra):
    env = {k: v for k, v in os.environ.items() if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL")}
    command = ["make", "-s", "-C", source, target, "BUILD=" + build, "JOBS=1"] + extra
    proc = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return proc.returncode, proc.stdout.decode("utf-8", "replace")


def expected_files(source):
    expected = {os.path.join(PREFIX, "bin", p): None for p in PROGRAMS}
    for page in MAN_PAGES:
        expected[os.path.join(PREFIX, "share", "man", "man1", page)] = os.path.join(source, "doc", page)
    expected[os.path.join(DOC_FOLDER, "manual.md")] = os.path.join(source, "doc", "manual.md")
    examples = os.path.join(source, "examples")
    for name in os.listdir(examples):
        expected[os.path.join(DOC_FOLDER, "examples", name)] = os.path.join(examples, name)
    library = os.path.join(source, "library")
    for name in os.listdir(library):
        if name.endswith(".lsp"):
            expected[os.path.join(LIBRARY_FOLDER, name)] = os.path.join(library, name)
    expected[os.path.join(DATA_FOLDER, "words")] = None
    return expected


# The installed quirn, run in another folder, loads a module that only the
# installed library holds, and a word list names the library's words.
def check_library(stage, problems):
    probe = os.path.join(stage, LIBRARY_FOLDER, PROBE_MODULE + ".lsp")
    with open(probe, "w") as f:
        f.write("(setq probe 'found)\n")
    try:
        with tempfile.TemporaryDirectory() as elsewhere:
            env = {k: v for k, v in os.environ.items() if k != "QUIRN_PATH"}
            proc = subprocess.run([os.path.join(stage, PREFIX, "bin", "quirn")],
                                  input=b'(load "%s" nil)\nprobe\n' % PROBE_MODULE.encode(),
                                  cwd=elsewhere, env=env, stdout=subprocess.PIPE)
    finally:
        os.remove(probe)
    if b"\nT\n> probe\nFOUND\n" not in proc.stdout:
        problems.append("the installed quirn did not load from its library: %r" % proc.stdout)
    words = read(os.path.join(stage, DATA_FOLDER, "words")).decode().split()
    if not {"car", "*obarray*", "format", "sort", "string<"} <= set(words):
        problems.append("the word list lacks a built-in or library name: %r" % words[:20])


def check_installed(stage, source, installed_list, problems):
    expected = expected_files(source)
    present = files_under(stage)
    for path, origin in sorted(expected.items()):
        if path not in present:
            problems.append("not installed: " + path)
        elif origin is not None and read(os.path.join(stage, path)) != read(origin):
            problems.append("installed %s differs from %s" % (path, origin))
    # Anything else belongs in the documentation folder (the manual's picture).
    for path in sorted(present - set(expected)):
        if not path.startswith(DOC_FOLDER + os.sep):
            problems.append("installed outside its places: " + path)
    for program in PROGRAMS:
        path = os.path.join(stage, PREFIX, "bin", program)
        proc = subprocess.run([path, "--version"], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
        if proc.returncode != 0 or not proc.stdout.startswith(BANNER) or proc.stdout.count(b"\n") != 1:
            problems.append("%s --version answered %r with status %d" % (path, proc.stdout, proc.returncode))
    listed = set(read(installed_list).decode().split())
    written = {os.path.join(stage, p) for p in present}
    if listed != written:
        problems.append("the list of installed files differs from what was written:\n"
                        "  listed only: %s\n  written only: %s"
                        % (sorted(listed - written), sorted(written - listed)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    opts = parser.parse_args()
    source, build = os.path.abspath(opts.source), os.path.abspath(opts.build)
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        stage = os.path.join(folder, "stage")
        installed_list = os.path.join(folder, "installed-files.txt")
        settings = ["DESTDIR=" + stage, "PREFIX=/" + PREFIX, "INSTALLED=" + installed_list]
        status, output = run_make(source, build, "install", settings)
        if status != 0:
            print("make install failed:\n" + output)
            return 1
        check_installed(stage, source, installed_list, problems)
        check_library(stage, problems)
        for path in FOREIGN_FILES:
            os.makedirs(os.path.dirname(os.path.join(stage, path)), exist_ok=True)
            with open(os.path.join(stage, path), "w") as f:
                f.write("another package's file\n")
        status, output = run_make(source, build, "uninstall", ["INSTALLED=" + installed_list])
        if status != 0:
            problems.append("make uninstall failed:\n" + output)
        left = files_under(stage)
        if left != set(FOREIGN_FILES):
            problems.append("after uninstalling, %s remain instead of %s" % (sorted(left), sorted(FOREIGN_FILES)))
        for own in (DOC_FOLDER, DATA_FOLDER):
            if os.path.exists(os.path.join(stage, own)):
                problems.append("the folder %s is still there" % own)
        if os.path.exists(installed_list):
            problems.append("the list of installed files is still there after uninstalling")
        status, output = run_make(source, build, "uninstall", ["INSTALLED=" + installed_list])
        if status != 0 or "nothing to uninstall" not in output:
            problems.append("a second make uninstall answered %d: %s" % (status, output))
    for p in problems:
        print("FAIL " + p)
    print("install and uninstall: %d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
