#!/usr/bin/env python3
"""Writes the program's help from the manual's Markdown (docs/manual/NN-name.md) for one view.

    MakeHelp.py CMARK_GFM MANUAL_DIR VIEW OUT_DIR

VIEW is "настольная" (the desktop) or "страница" (the page). The parts of a file between
`<!-- только: VIEW -->` and `<!-- конец -->` stay for that view only. OUT_DIR receives
index.html (the contents), one NN-name.html per manual file and images/ with the pictures the
kept text shows. Headings get the anchors GitHub gives them, so a link "03-loads.md#снег" of the
manual reads the same on GitHub and in the help.
"""
import html
import os
import re
import shutil
import subprocess
import sys

VIEWS = ("настольная", "страница")
VIEW_START = re.compile(r"^<!-- только: (\S+) -->\s*$")
VIEW_END = re.compile(r"^<!-- конец -->\s*$")
LINK = re.compile(r"(!?)\[([^\]]*)\]\(([^)\s]+)\)")

STYLE = """body { font-family: sans-serif; max-width: 56em; margin: 1em auto; padding: 0 1em;
  line-height: 1.45; }
nav { font-size: 0.9em; border-bottom: 1px solid #ccc; padding-bottom: 0.4em; }
nav a { margin-right: 0.6em; white-space: nowrap; }
h1 { font-size: 1.5em; } h2 { font-size: 1.2em; margin-top: 1.6em; border-bottom: 1px solid #ccc; }
h3 { font-size: 1.05em; }
code, pre { background: #f3f3f3; } pre { padding: 0.5em; overflow-x: auto; }
table { border-collapse: collapse; } td, th { border: 1px solid #bbb; padding: 0.2em 0.5em;
  vertical-align: top; }
img { max-width: 100%; border: 1px solid #ccc; }
@media print { nav { display: none; } }
"""


def fail(text):
    sys.stderr.write("MakeHelp: " + text + "\n")
    sys.exit(1)


def keep_view(text, view, name):
    """The text of one view: the other view's marked parts and every marker line dropped."""
    kept = []
    inside = None
    for number, line in enumerate(text.split("\n"), 1):
        start = VIEW_START.match(line)
        if start:
            if inside is not None or start.group(1) not in VIEWS:
                fail(f"{name}:{number}: неверная пометка вида: {line}")
            inside = start.group(1)
            continue
        if VIEW_END.match(line):
            if inside is None:
                fail(f"{name}:{number}: «конец» без начала")
            inside = None
            continue
        if inside is None or inside == view:
            kept.append(line)
    if inside is not None:
        fail(f"{name}: пометка вида не закрыта")
    return "\n".join(kept)


def slug(heading):
    """GitHub's anchor of a heading: lower case, punctuation dropped, spaces as hyphens."""
    text = re.sub(r"<[^>]+>", "", heading)
    text = html.unescape(text).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def add_anchors(body):
    seen = {}

    def anchor(match):
        level, inner = match.group(1), match.group(2)
        base = slug(inner)
        count = seen.get(base, 0)
        seen[base] = count + 1
        ident = base if count == 0 else f"{base}-{count}"
        return f'<h{level} id="{html.escape(ident)}">{inner}</h{level}>'

    return re.sub(r"<h([1-6])>(.*?)</h\1>", anchor, body)


def rewrite_links(text, manual_dir, images, name):
    """Links to manual files point at their pages; pictures are taken into images/."""

    def target(match):
        bang, label, url = match.groups()
        if re.match(r"^[a-z]+:", url) or url.startswith("#"):
            return match.group(0)
        path, _, fragment = url.partition("#")
        if bang:
            source = os.path.normpath(os.path.join(manual_dir, path))
            if not os.path.isfile(source):
                fail(f"{name}: нет картинки {url}")
            images[os.path.basename(source)] = source
            return f"{bang}[{label}](images/{os.path.basename(source)})"
        if re.fullmatch(r"\d\d-[\w-]+\.md", path):
            page = path[:-3] + ".html"
            return f"[{label}]({page}{'#' + fragment if fragment else ''})"
        # A link out of the manual (the developer notes, the README) has no page in the help.
        return label

    return LINK.sub(target, text)


def page(title, nav, body):
    return (
        '<!DOCTYPE html>\n<html lang="ru">\n<head>\n<meta charset="UTF-8">\n'
        f"<title>{html.escape(title)} — справка Драволит-Балки</title>\n"
        f"<style>\n{STYLE}</style>\n</head>\n<body>\n{nav}\n{body}\n</body>\n</html>\n"
    )


def main():
    if len(sys.argv) != 5:
        fail("использование: MakeHelp.py CMARK_GFM MANUAL_DIR VIEW OUT_DIR")
    cmark, manual_dir, view, out_dir = sys.argv[1:]
    if view not in VIEWS:
        fail(f"неизвестный вид {view}")
    files = sorted(f for f in os.listdir(manual_dir) if re.fullmatch(r"\d\d-[\w-]+\.md", f))
    if not files:
        fail(f"в {manual_dir} нет файлов руководства")
    sections = []
    images = {}
    for name in files:
        with open(os.path.join(manual_dir, name), encoding="utf-8") as source:
            text = keep_view(source.read(), view, name)
        first = re.search(r"^# (.+)$", text, re.M)
        if not first:
            fail(f"{name}: нет заголовка первого уровня")
        text = rewrite_links(text, manual_dir, images, name)
        converted = subprocess.run(
            [cmark, "-e", "table", "-e", "autolink", "-e", "strikethrough"],
            input=text.encode("utf-8"), capture_output=True, check=True)
        sections.append((name[:-3] + ".html", first.group(1).strip(),
                         add_anchors(converted.stdout.decode("utf-8"))))

    nav = '<nav><a href="index.html">Содержание</a>\n' + "\n".join(
        f'<a href="{link}">{html.escape(title)}</a>' for link, title, _ in sections) + "</nav>"
    if os.path.isdir(out_dir):
        shutil.rmtree(out_dir)
    os.makedirs(os.path.join(out_dir, "images"))
    for link, title, body in sections:
        with open(os.path.join(out_dir, link), "w", encoding="utf-8") as out:
            out.write(page(title, nav, body))
    contents = "<h1>Драволит-Балка — справка</h1>\n<ol>\n" + "".join(
        f'<li><a href="{link}">{html.escape(title)}</a></li>\n' for link, title, _ in sections
    ) + "</ol>\n"
    with open(os.path.join(out_dir, "index.html"), "w", encoding="utf-8") as out:
        out.write(page("Содержание", nav, contents))
    for base, source in sorted(images.items()):
        shutil.copyfile(source, os.path.join(out_dir, "images", base))


if __name__ == "__main__":
    main()
