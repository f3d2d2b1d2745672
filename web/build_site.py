#!/usr/bin/env python3
"""Assembles the static web site from the web build's modules.

Into BUILD/site/: the page's own files (web/page/), the worker modules
(BUILD/worker/ and, where it was built, the fallback BUILD/worker-async/),
the picture composer, the terminal emulator the console page vendors from
web/node_modules (scripts/install-deps.sh web installs it), and the files
preloaded into the programs' file system: web/init.lsp and the examples,
listed in files/index.json. Nothing is fetched when the page runs.

usage: build_site.py BUILD_DIR
"""
import json
import pathlib
import shutil
import sys

WEB = pathlib.Path(__file__).resolve().parent
ROOT = WEB.parent
XTERM = WEB / "node_modules" / "@xterm" / "xterm"

# (folder in the build, files, needed): the fallback build is optional.
MODULES = [
    ("worker", ["quirn.js", "quirn.wasm", "quirnpc.js", "quirnpc.wasm"], True),
    ("worker-async", ["quirn.js", "quirn.wasm", "quirnpc.js", "quirnpc.wasm"], False),
    (".", ["picture.js", "picture.wasm"], True),
]
VENDORED = [
    (XTERM / "lib" / "xterm.js", "vendor/xterm/xterm.js"),
    (XTERM / "css" / "xterm.css", "vendor/xterm/xterm.css"),
    (XTERM / "LICENSE", "vendor/xterm/LICENSE"),
]
PRELOADED_SUFFIXES = {".lsp", ".txt"}


def copy_modules(build, site):
    for folder, names, needed in MODULES:
        source = build / folder
        if not all((source / name).is_file() for name in names):
            if needed:
                sys.exit(f"build_site.py: {source} lacks {', '.join(names)}: run make web first")
            continue
        target = site / ("modules" if folder == "." else folder)
        target.mkdir(parents=True, exist_ok=True)
        for name in names:
            shutil.copy2(source / name, target / name)


def copy_vendored(site):
    for source, target in VENDORED:
        if not source.is_file():
            sys.exit(f"build_site.py: {source} is missing: run scripts/install-deps.sh web")
        (site / target).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, site / target)


def copy_preloaded(site):
    files = site / "files"
    files.mkdir(parents=True, exist_ok=True)
    sources = [WEB / "init.lsp"] + sorted(
        p for p in (ROOT / "examples").iterdir() if p.suffix in PRELOADED_SUFFIXES)
    for source in sources:
        shutil.copy2(source, files / source.name)
    (files / "index.json").write_text(json.dumps([p.name for p in sources]) + "\n")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    build = pathlib.Path(sys.argv[1])
    site = build / "site"
    if site.exists():
        shutil.rmtree(site)
    shutil.copytree(WEB / "page", site)
    copy_modules(build, site)
    copy_vendored(site)
    copy_preloaded(site)
    print(f"site in {site}")


if __name__ == "__main__":
    main()
