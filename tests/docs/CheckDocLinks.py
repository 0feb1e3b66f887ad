#!/usr/bin/env python3
"""Every link and picture of the README, of docs/ and of the written help leads somewhere.

    CheckDocLinks.py SOURCE_DIR HELP_DIR...

A relative link must name an existing file, and its #anchor a heading of that file (Markdown,
by GitHub's anchors) or an id of it (HTML). Links to the web are not followed.
"""
import html
import os
import re
import sys
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake"))
from MakeHelp import slug  # noqa: E402

MD_LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
HTML_LINK = re.compile(r"(?:href|src)=\"([^\"]+)\"")


def markdown_anchors(text):
    seen = {}
    anchors = set()
    in_code = False
    for line in text.split("\n"):
        if line.startswith("```"):
            in_code = not in_code
        heading = re.match(r"^#{1,6} (.+?)\s*$", line)
        if heading and not in_code:
            base = slug(heading.group(1))
            count = seen.get(base, 0)
            seen[base] = count + 1
            anchors.add(base if count == 0 else f"{base}-{count}")
    return anchors


def anchors_of(path, cache={}):
    if path not in cache:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if path.endswith(".md"):
            cache[path] = markdown_anchors(text)
        else:
            cache[path] = {html.unescape(a) for a in re.findall(r"id=\"([^\"]+)\"", text)}
    return cache[path]


def links_of(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if path.endswith(".md"):
        # Code blocks and spans hold examples, not links.
        text = re.sub(r"```.*?```", "", text, flags=re.S)
        text = re.sub(r"`[^`\n]*`", "", text)
        return MD_LINK.findall(text)
    return [urllib.parse.unquote(html.unescape(link)) for link in HTML_LINK.findall(text)]


def check(path, faults):
    for link in links_of(path):
        if re.match(r"^[a-z]+:", link):
            continue
        target, _, anchor = link.partition("#")
        file = os.path.normpath(os.path.join(os.path.dirname(path), target)) if target else path
        if not os.path.exists(file):
            faults.append(f"{path}: {link}: нет файла {file}")
        elif anchor and os.path.isfile(file) and anchor not in anchors_of(file):
            faults.append(f"{path}: {link}: нет заголовка #{anchor}")


def main():
    source, helps = sys.argv[1], sys.argv[2:]
    files = [os.path.join(source, "README.md")]
    for root, _, names in os.walk(os.path.join(source, "docs")):
        files += [os.path.join(root, n) for n in names if n.endswith(".md")]
    for help_dir in helps:
        if not os.path.isdir(help_dir):
            print(f"нет справки {help_dir}")
            return 1
        pages = [os.path.join(help_dir, n) for n in os.listdir(help_dir) if n.endswith(".html")]
        if not pages:
            print(f"в {help_dir} нет справки")
            return 1
        files += pages
    faults = []
    for path in sorted(files):
        check(path, faults)
    for fault in faults:
        print(fault)
    print(f"проверено файлов: {len(files)}, неверных ссылок: {len(faults)}")
    return 1 if faults else 0


sys.exit(main())
