#!/usr/bin/env python3
"""Renders the user's manual, doc/manual.md, as the site's manual.html.

The manual is written in the plain part of Markdown that GitHub shows:
headings (with the anchors GitHub gives them, besides the manual's own
<a id> anchors), paragraphs, lists, tables, fenced and indented code,
inline code, emphasis, links and images. That is all this converter knows;
a construct it does not know would show as text.

Every example of the manual (a block fenced as `quirn` or `quirnpc`: the
dialogue, each input line after its prompt) gets an "Open in editor" link:
a share link of the page, index.html#code=DATA&name=FILE, whose program is
the example's input lines, and so does every file block (`lisp file=NAME`),
whose program is the file's text under its own name. DATA is the program's
UTF-8 text, compressed as raw DEFLATE and written in base64url without
padding. The images the manual shows are copied beside it.

usage: build_manual.py SITE_DIR
"""
import base64
import html
import pathlib
import re
import shutil
import sys
import zlib

WEB = pathlib.Path(__file__).resolve().parent
MANUAL = WEB.parent / "doc" / "manual.md"
STYLESHEET = "manual.css"

FENCE = re.compile(r"^(`{3,})(.*)$")
HEADING = re.compile(r"^(#{1,6}) (.*)$")
BULLET = re.compile(r"^- (.*)$")
NUMBERED = re.compile(r"^\d+\. (.*)$")
TABLE_RULE = re.compile(r"^\|(\s*:?-+:?\s*\|)+$")
INDENTED_CODE = "    "
# A line of an example that the user types: after a prompt such as "> ",
# "1> ", "1:> " or "2:1> ".
PROMPT = re.compile(r"^((?:\d+:)?\d*>)(?: (.*))?$")
EXAMPLE_PROGRAMS = ("quirn", "quirnpc")
COMMAND_LINE = "$ "
# Raw DEFLATE: zlib's window of 2^15 bytes, given negated for no header.
DEFLATE_LEVEL = 9
RAW_DEFLATE_WINDOW = -15

CODE_SPAN = re.compile(r"(`+)(.+?)\1")
INLINE_ANCHOR = re.compile(r'<a id="([^"]+)"></a>')
# The manual's own anchors of built-ins, variables and messages.
ANCHOR_KIND = re.compile(r"^(fn|var|msg)-")
IMAGE = re.compile(r"!\[([^\]]*)\]\(([^)\s]+)\)")
LINK = re.compile(r"\[([^\]]+)\]\(([^)\s]+)\)")
STRONG = re.compile(r"\*\*([^*]+)\*\*")
EMPHASIS = re.compile(r"\*([^*\s](?:[^*]*[^*\s])?)\*")
PLACEHOLDER = "\0%d\0"
PLACEHOLDERS = re.compile(r"\0(\d+)\0")


# ---- Share links -----------------------------------------------------------

def share_link(program, name):
    """The page's link that opens `program` in its editor as file `name`."""
    packer = zlib.compressobj(DEFLATE_LEVEL, zlib.DEFLATED, RAW_DEFLATE_WINDOW)
    packed = packer.compress(program.encode("utf-8")) + packer.flush()
    data = base64.urlsafe_b64encode(packed).decode("ascii").rstrip("=")
    return f"index.html#code={data}&name={name}"


def example_program(body):
    """The lines the user types in an example (those after a prompt), as the
    text of a program; None when there are none."""
    typed = [m.group(2) or "" for m in map(PROMPT.match, body) if m]
    return "".join(line + "\n" for line in typed) if typed else None


# ---- Inline text -----------------------------------------------------------

def heading_id(text):
    """The anchor GitHub gives a heading: its words in lower case joined by
    hyphens, without tags and punctuation."""
    words = re.sub(r"<[^>]*>", "", text).lower()
    return re.sub(r"[^a-z0-9 _-]", "", words).replace(" ", "-")


def inline(text):
    """The HTML of a run of Markdown text: code spans and the manual's
    anchors kept aside first, so that nothing inside them is read as
    Markdown."""
    kept = []

    def keep(fragment):
        kept.append(fragment)
        return PLACEHOLDER % (len(kept) - 1)

    def code(m):
        content = m.group(2)
        if content.startswith(" ") and content.endswith(" ") and content.strip():
            content = content[1:-1]
        return keep(f"<code>{html.escape(content)}</code>")

    text = CODE_SPAN.sub(code, text)
    text = INLINE_ANCHOR.sub(lambda m: keep(m.group(0)), text)
    text = html.escape(text, quote=False)
    text = IMAGE.sub(lambda m: keep(f'<img src="{html.escape(m.group(2))}" alt="{html.escape(m.group(1))}">'),
                     text)
    text = LINK.sub(lambda m: f'<a href="{html.escape(m.group(2))}">{m.group(1)}</a>', text)
    text = STRONG.sub(r"<strong>\1</strong>", text)
    text = EMPHASIS.sub(r"<em>\1</em>", text)
    while PLACEHOLDERS.search(text):
        text = PLACEHOLDERS.sub(lambda m: kept[int(m.group(1))], text)
    return text


def table_cells(line):
    """The cells of a table row: split at the bars outside code spans."""
    cells, cell, in_code = [], "", False
    for ch in line.strip()[1:-1]:
        if ch == "`":
            in_code = not in_code
        if ch == "|" and not in_code:
            cells.append(cell.strip())
            cell = ""
        else:
            cell += ch
    cells.append(cell.strip())
    return cells


# ---- Blocks ----------------------------------------------------------------

def code_block(lines):
    return "<pre><code>" + html.escape("\n".join(lines)) + "</code></pre>"


class Converter:
    def __init__(self, lines):
        self.lines = lines
        self.at = 0
        self.out = []
        self.images = []
        self.explicit = set(INLINE_ANCHOR.findall("\n".join(lines)))
        self.heading_ids = {}       # heading anchor -> headings that had it
        self.section = "manual"     # what examples are named after
        self.section_examples = 0

    def line(self, offset=0):
        at = self.at + offset
        return self.lines[at] if at < len(self.lines) else None

    def convert(self):
        while self.at < len(self.lines):
            line = self.lines[self.at]
            if not line.strip():
                self.at += 1
            elif FENCE.match(line):
                self.fenced_block()
            elif HEADING.match(line):
                self.heading()
            elif line.startswith("|") and self.line(1) is not None and TABLE_RULE.match(self.line(1).strip()):
                self.table()
            elif BULLET.match(line) or NUMBERED.match(line):
                self.list_block()
            elif line.startswith(INDENTED_CODE):
                self.indented_code()
            else:
                self.paragraph()
        return "\n".join(self.out)

    def heading(self):
        """A heading with GitHub's anchor (a repeated one numbered from -1),
        unless that is empty or one of the manual's own anchors."""
        level, text = HEADING.match(self.lines[self.at]).groups()
        self.at += 1
        words = heading_id(text)
        repeats = self.heading_ids.get(words, 0)
        self.heading_ids[words] = repeats + 1
        anchor = f"{words}-{repeats}" if repeats else words
        own = INLINE_ANCHOR.findall(text)
        self.section = ANCHOR_KIND.sub("", own[0]) if own else anchor
        self.section_examples = 0
        shown = words.strip("-") and anchor not in self.explicit
        attribute = f' id="{anchor}"' if shown else ""
        self.out.append(f"<h{len(level)}{attribute}>{inline(text)}</h{len(level)}>")

    def fenced_block(self):
        fence, info = FENCE.match(self.lines[self.at]).groups()
        start = self.at + 1
        self.at = start
        while self.at < len(self.lines) and self.lines[self.at].rstrip() != fence:
            self.at += 1
        if self.at == len(self.lines):
            sys.exit(f"build_manual.py: the block of manual line {start} is never closed")
        body = self.lines[start:self.at]
        self.at += 1
        words = info.split()
        program, name = None, None
        if words and words[0] in EXAMPLE_PROGRAMS:
            program, name = example_program(body), self.example_name()
            self.out.append(self.example_html(body))
        else:
            files = [w[len("file="):] for w in words[1:] if w.startswith("file=")]
            if words[:1] == ["lisp"] and files:
                program, name = "".join(line + "\n" for line in body), files[0]
            self.out.append(code_block(body))
        if program is not None:
            self.out.append(f'<p class="open"><a href="{html.escape(share_link(program, name))}">'
                            f"Open in editor</a></p>")

    def example_name(self):
        self.section_examples += 1
        suffix = "" if self.section_examples == 1 else f"-{self.section_examples}"
        return f"{self.section}{suffix}.lsp"

    @staticmethod
    def example_html(body):
        """An example's dialogue, what the user types marked as input."""
        shown = []
        for line in body:
            prompt = PROMPT.match(line)
            if prompt and prompt.group(2):
                shown.append(f'{html.escape(prompt.group(1))} <kbd>{html.escape(prompt.group(2))}</kbd>')
            elif line.startswith(COMMAND_LINE):
                shown.append(f"$ <kbd>{html.escape(line[len(COMMAND_LINE):])}</kbd>")
            else:
                shown.append(html.escape(line))
        return '<pre class="example"><code>' + "\n".join(shown) + "</code></pre>"

    def table(self):
        header = table_cells(self.lines[self.at])
        self.at += 2
        rows = []
        while self.line() is not None and self.line().startswith("|"):
            rows.append(table_cells(self.line()))
            self.at += 1
        out = ["<table>", "<tr>" + "".join(f"<th>{inline(c)}</th>" for c in header) + "</tr>"]
        out += ["<tr>" + "".join(f"<td>{inline(c)}</td>" for c in row) + "</tr>" for row in rows]
        self.out.append("\n".join(out + ["</table>"]))

    def list_block(self):
        """A list: items of one kind, each with its indented continuation
        lines; blank lines between items make every item a paragraph."""
        marker = BULLET if BULLET.match(self.lines[self.at]) else NUMBERED
        items, loose = [], False
        while self.line() is not None and marker.match(self.line()):
            item = [marker.match(self.line()).group(1)]
            self.at += 1
            while self.line() is not None and self.line().startswith(" ") and self.line().strip():
                item.append(self.line().strip())
                self.at += 1
            items.append(" ".join(item))
            if self.line() is not None and not self.line().strip() and self.line(1) is not None and \
                    marker.match(self.line(1)):
                loose = True
                self.at += 1
        tag = "ul" if marker is BULLET else "ol"
        wrap = (lambda text: f"<p>{text}</p>") if loose else (lambda text: text)
        self.out.append(f"<{tag}>\n" + "\n".join(f"<li>{wrap(inline(i))}</li>" for i in items) + f"\n</{tag}>")

    def indented_code(self):
        body = []
        while self.line() is not None and (self.line().startswith(INDENTED_CODE) or not self.line().strip()):
            body.append(self.line()[len(INDENTED_CODE):])
            self.at += 1
        while body and not body[-1].strip():
            body.pop()
        self.out.append(code_block(body))

    def paragraph(self):
        text = []
        while self.line() is not None and self.line().strip() and not self.starts_block(self.line()):
            text.append(self.line().strip())
            self.at += 1
        self.images += [m.group(2) for m in IMAGE.finditer(" ".join(text))]
        self.out.append(f"<p>{inline(' '.join(text))}</p>")

    @staticmethod
    def starts_block(line):
        return bool(FENCE.match(line) or HEADING.match(line) or BULLET.match(line) or NUMBERED.match(line)
                    or line.startswith("|"))


PAGE = """<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{title}</title>
<link rel="stylesheet" href="{stylesheet}">
</head>
<body>
<nav><a href="index.html">The emulated PC</a> · <a href="console.html">The console</a></nav>
<main>
{body}
</main>
</body>
</html>
"""


def build(site):
    """Writes manual.html and the manual's images into the folder `site`."""
    lines = MANUAL.read_text(encoding="utf-8").split("\n")
    converter = Converter(lines)
    body = converter.convert()
    title = re.sub(r"^# ", "", lines[0]) if lines[0].startswith("# ") else "The QUIRN manual"
    (site / "manual.html").write_text(PAGE.format(title=html.escape(title), stylesheet=STYLESHEET, body=body),
                                      encoding="utf-8")
    for image in converter.images:
        shutil.copy2(MANUAL.parent / image, site / image)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    build(pathlib.Path(sys.argv[1]))


if __name__ == "__main__":
    main()
