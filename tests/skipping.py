#!/usr/bin/env python3
"""How a test tells CTest that it did not check what it stands for: it ends
with the status SKIPPED, which tests/CMakeLists.txt gives CTest as the
tests' SKIP_RETURN_CODE, so the run lists it as not run instead of passed.

A program a test needs that is not installed is such a skip, except in CI
(the environment variable CI set, as .ci/run sets it), where
scripts/install-deps.sh has installed every one of them: there it is a
failure.

    skipping.py WHAT PROGRAM...   # reports WHAT as not run for want of the programs
"""
import os
import shutil
import sys

SKIPPED = 77


def in_ci():
    return bool(os.environ.get("CI"))


def missing_programs(*programs):
    return [p for p in programs if shutil.which(p) is None]


def want_of(missing):
    """What to say about the missing programs, and whether it is a failure."""
    text = "%s not installed (see scripts/install-deps.sh)" % ", ".join(missing)
    if in_ci():
        return text + ", in CI", True
    return text, False


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: skipping.py WHAT PROGRAM...")
    text, failure = want_of(sys.argv[2:])
    print("%s %s: %s" % ("FAIL" if failure else "SKIP", sys.argv[1], text))
    return 1 if failure else SKIPPED


if __name__ == "__main__":
    sys.exit(main())
