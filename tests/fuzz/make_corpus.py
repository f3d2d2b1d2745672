#!/usr/bin/env python3
"""Makes the fuzzer's seed corpus and dictionary from the transcript tests.

Every `--- input` section of tests/lisp/*.t becomes one seed file, and so
does every `--- file` section (source files the cases load); each seed also
comes in a second form that has a break key (Ctrl-B or Ctrl-C) pressed
during one of its break-key polls (the fuzzing session reads a leading
Ctrl-B or Ctrl-C and the byte after it that way). The dictionary holds the names of the built-ins and the reader's special
tokens, so that mutations can splice whole names in.

    make_corpus.py CORPUS_DIR DICT_FILE
"""
import hashlib
import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Tokens of the read syntax, the lambda-list markers, selectors and system
# variables that programs use.
EXTRA_TOKENS = [
    "(", ")", "'", "`", ",", ",@", "#\\", "#(", "#'", "#|", "|#", "|", "\"", ";", ".",
    "&OPTIONAL", "&REST", "&AUX", ":TEST", ":TEST-NOT", ":NEW", ":ISNEW", ":SHOW",
    ":CLASS", ":ANSWER", ":IVARS", ":CVARS", ":SUPERCLASS", "SEND", "SEND-SUPER", "OBJECT",
    "CLASS", "SELF", "*BREAKENABLE*", "*TRACENABLE*", "*TRACELIMIT*", "*GC-FLAG*",
    "*EVALHOOK*", "*APPLYHOOK*", "*STANDARD-INPUT*", "*STANDARD-OUTPUT*", "*READTABLE*",
    "*OBARRAY*", "*UNBOUND*", ":WHITE-SPACE", ":CONSTITUENT", ":NMACRO", ":TMACRO",
    "MACRO", "T", "NIL", "32767", "-32768", "65536", "2147483647", "1.5e300", "\\x02", "\\x03",
]


def load_transcript_parser():
    path = os.path.join(ROOT, "tests", "lisp", "run_transcripts.py")
    found = importlib.util.spec_from_file_location("run_transcripts", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def builtin_names():
    """Every built-in's name, from the rows of the source (a name followed by
    its kind, SUBR or FSUBR), wherever a module keeps them."""
    names = []
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        for name in files:
            if name.endswith((".h", ".cpp")):
                with open(os.path.join(folder, name), encoding="latin-1") as f:
                    names += re.findall(r'"([^"]+)",\s*F?SUBR\b', f.read())
    return names


# The keys a seed's second form has pressed: Ctrl-B (a break loop opens
# where the computation is) and Ctrl-C (back to the top level from there).
BREAK_KEYS = (2, 3)


def write_seed(corpus, data):
    digest = hashlib.sha1(data).hexdigest()[:16]
    with open(os.path.join(corpus, "seed-" + digest), "wb") as f:
        f.write(data)
    return 1


def write_seeds(corpus, transcripts):
    os.makedirs(corpus, exist_ok=True)
    count = 0
    folder = os.path.join(ROOT, "tests", "lisp")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".t"):
            continue
        for case in transcripts.parse_cases(os.path.join(folder, name)):
            for section in case["sections"]:
                if section["kind"] not in ("input", "file"):
                    continue
                data = transcripts.section_bytes(section)
                if not data:
                    continue
                count += write_seed(corpus, data)
                key = BREAK_KEYS[count % len(BREAK_KEYS)]
                count += write_seed(corpus, bytes([key, count % 64]) + data)
    return count


def dictionary_entry(token):
    escaped = token.replace("\\", "\\\\").replace('"', '\\"') if "\\x" not in token else token
    return '"%s"' % escaped


def write_dictionary(path):
    tokens = sorted(set(builtin_names())) + EXTRA_TOKENS
    with open(path, "w") as f:
        for token in tokens:
            f.write(dictionary_entry(token) + "\n")
    return len(tokens)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    seeds = write_seeds(sys.argv[1], load_transcript_parser())
    words = write_dictionary(sys.argv[2])
    print("%d seeds, %d dictionary entries" % (seeds, words))


if __name__ == "__main__":
    main()
