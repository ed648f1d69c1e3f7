#!/usr/bin/env python3
"""Extracts the recipes of the docs: blocks that start with a line "# recipe: WHAT", WHAT
being a file's path (the block is that file) or "commands" (shell commands to run).

In a plain-text document a recipe is the marker line's block: the lines after it that are
blank or indented at least as far, up to the first line indented less. In Markdown it is a
fenced block whose first line is the marker. Without the marker line, unindented.

    recipes.py OUT_DIR DOCUMENT...

writes OUT_DIR/<n>/ for the n-th document with recipes: its files, and commands.sh with its
command recipes in order; prints one line per recipe. Exit code 1 when no document has any.
"""
import os
import re
import sys

MARKER = re.compile(r"^(\s*)# recipe: (.+?)\s*$")


def plain_recipes(lines):
    i = 0
    while i < len(lines):
        m = MARKER.match(lines[i])
        i += 1
        if not m:
            continue
        indent = len(m.group(1))
        block = []
        while i < len(lines) and (not lines[i].strip() or
                                  len(lines[i]) - len(lines[i].lstrip()) >= indent):
            block.append(lines[i][indent:])
            i += 1
        while block and not block[-1].strip():
            block.pop()
        yield m.group(2), block


def markdown_recipes(lines):
    i = 0
    while i < len(lines):
        fence = re.match(r"^(\s*)(```+|~~~+)", lines[i])
        i += 1
        if not fence:
            continue
        indent, mark = len(fence.group(1)), fence.group(2)
        block = []
        while i < len(lines) and not lines[i].strip().startswith(mark):
            block.append(lines[i][indent:] if lines[i][:indent].strip() == "" else lines[i])
            i += 1
        i += 1
        m = MARKER.match(block[0]) if block else None
        if m:
            yield m.group(2), block[1:]


def main(out_dir, documents):
    found = 0
    for document in documents:
        with open(document, encoding="utf-8") as f:
            lines = f.read().splitlines()
        reader = markdown_recipes if document.endswith(".md") else plain_recipes
        recipes = list(reader(lines))
        if not recipes:
            continue
        found += 1
        folder = os.path.join(out_dir, str(found))
        os.makedirs(folder)
        commands = []
        for what, block in recipes:
            text = "\n".join(block) + "\n"
            print(f"{document}: recipe {what} ({len(block)} lines) -> {folder}")
            if what == "commands":
                commands.append(text)
                continue
            if os.path.isabs(what) or ".." in what.split("/"):
                sys.exit(f"{document}: recipe {what}: a path inside the game's folder, please")
            path = os.path.join(folder, what)
            os.makedirs(os.path.dirname(path) or folder, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        with open(os.path.join(folder, "commands.sh"), "w", encoding="utf-8") as f:
            f.write("".join(commands))
        with open(os.path.join(folder, "document"), "w", encoding="utf-8") as f:
            f.write(document + "\n")
    if found == 0:
        sys.exit("no recipe in " + " ".join(documents))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
