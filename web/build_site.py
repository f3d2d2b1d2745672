#!/usr/bin/env python3
"""Assembles the static web site from the web build's modules.

Into BUILD/site/: the page's own files (web/page/), the worker modules
(BUILD/worker/ and, where it was built, the fallback BUILD/worker-async/),
the picture composer, the terminal emulator the console page vendors from
web/node_modules (scripts/install-deps.sh web installs it), the editor
(CodeMirror, bundled from web/node_modules into one ES module by esbuild),
and the files preloaded into the programs' file system: web/init.lsp, the
examples, and the library's modules in lib/ (which the page puts in lib/ of
the program's working folder, the root of its file system, where LOAD looks
for them: CMakeLists.txt), listed in files/index.json, with the example
gallery's list in files/gallery.json. The user's manual becomes manual.html
(web/build_manual.py). Nothing is fetched when the page runs.

usage: build_site.py BUILD_DIR
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys

import build_manual

WEB = pathlib.Path(__file__).resolve().parent
ROOT = WEB.parent
NODE_MODULES = WEB / "node_modules"
XTERM = NODE_MODULES / "@xterm" / "xterm"
ESBUILD = NODE_MODULES / ".bin" / "esbuild"
# The editor's bundle: what web/codemirror_bundle.js exports, with every
# CodeMirror package it needs, in one module.
EDITOR_BUNDLE = "vendor/codemirror/codemirror.js"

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
    (NODE_MODULES / "codemirror" / "LICENSE", "vendor/codemirror/LICENSE"),
]
PRELOADED_SUFFIXES = {".lsp", ".txt"}
# The library's folder, relative to the program's home folder.
LIBRARY_FOLDER = "lib"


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


def bundle_editor(site):
    if not ESBUILD.is_file():
        sys.exit(f"build_site.py: {ESBUILD} is missing: run scripts/install-deps.sh web")
    subprocess.run([str(ESBUILD), str(WEB / "codemirror_bundle.js"), "--bundle", "--format=esm", "--minify",
                    "--log-level=warning", f"--outfile={site / EDITOR_BUNDLE}"], check=True)


# An example's heading: its first comment lines up to the first empty one,
# "; NAME - what it is", which the gallery shows without the name.
HEADING_LINE = re.compile(r";+ ?(.*)")


def example_description(path):
    lines = []
    for line in path.read_text(encoding="utf-8").splitlines():
        match = HEADING_LINE.fullmatch(line.strip())
        if not match or not match.group(1):
            break
        lines.append(match.group(1).strip())
    heading = " ".join(lines)
    prefix = f"{path.name} - "
    if not heading.startswith(prefix):
        sys.exit(f"build_site.py: {path} does not begin with the comment \"; {prefix}...\" the gallery shows")
    return heading[len(prefix):]


def copy_preloaded(site):
    files = site / "files"
    files.mkdir(parents=True, exist_ok=True)
    sources = [WEB / "init.lsp"] + sorted(
        p for p in (ROOT / "examples").iterdir() if p.suffix in PRELOADED_SUFFIXES)
    for source in sources:
        shutil.copy2(source, files / source.name)
    modules = sorted((ROOT / "library").glob("*.lsp"))
    (files / LIBRARY_FOLDER).mkdir(exist_ok=True)
    for source in modules:
        shutil.copy2(source, files / LIBRARY_FOLDER / source.name)
    names = [p.name for p in sources] + [f"{LIBRARY_FOLDER}/{p.name}" for p in modules]
    (files / "index.json").write_text(json.dumps(names) + "\n")
    examples = [p for p in sources if p.parent.name == "examples" and p.suffix == ".lsp"]
    gallery = [{"name": p.name, "description": example_description(p)} for p in examples]
    (files / "gallery.json").write_text(json.dumps(gallery, indent=1) + "\n")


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
    bundle_editor(site)
    copy_preloaded(site)
    build_manual.build(site)
    print(f"site in {site}")


if __name__ == "__main__":
    main()
