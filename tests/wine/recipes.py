#!/usr/bin/env python3
"""Extracts the recipes of the docs: blocks that start with a line "# recipe: WHAT", WHAT
being a file's path (the block is that file), "commands" (shell commands to run on every
architecture) or "commands windows-x86" / "commands windows-x64" (those of one architecture).

In a plain-text document a recipe is the marker line's block: the lines after it that are
blank or indented at least as far, up to the first line indented less. In Markdown it is a
fenced block whose first line is the marker. Without the marker line, unindented.

A document's recipes form projects: files, then the commands that build them; a file after
a commands recipe starts the next project.

    recipes.py OUT_DIR ARCHITECTURE DOCUMENT...

writes OUT_DIR/<n>/ for the n-th project (ARCHITECTURE is windows-x86 or windows-x64): its
files, commands.sh with its command recipes for every architecture and for ARCHITECTURE in
order, and document, the document's path; prints one line per recipe. Exit code 1 when no
document has any, or a commands recipe names an architecture that is neither.
"""
import os
import re
import sys

MARKER = re.compile(r"^(\s*)# recipe: (\S.*?)\s*$")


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


ARCHITECTURES = ("windows-x86", "windows-x64")


def projects(recipes):
    """The recipes in projects: (files, commands) pairs, each a list of (what, block)."""
    files, commands = [], []
    for what, block in recipes:
        if what.split()[0] != "commands":
            if commands:
                yield files, commands
                files, commands = [], []
            files.append((what, block))
        else:
            commands.append((what, block))
    if files or commands:
        yield files, commands


def commands_architecture(document, what):
    """None for commands of every architecture, else the one architecture they are for."""
    words = what.split()
    if len(words) == 1:
        return None
    if len(words) != 2 or words[1] not in ARCHITECTURES:
        sys.exit(f"{document}: recipe {what}: commands, or commands and one of {', '.join(ARCHITECTURES)}")
    return words[1]


def write_project(document, folder, architecture, files, commands):
    os.makedirs(folder)
    for what, block in files:
        print(f"{document}: recipe {what} ({len(block)} lines) -> {folder}")
        if os.path.isabs(what) or ".." in what.split("/"):
            sys.exit(f"{document}: recipe {what}: a path inside the game's folder, please")
        path = os.path.join(folder, what)
        os.makedirs(os.path.dirname(path) or folder, exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(block) + "\n")
    script = []
    for what, block in commands:
        wanted = commands_architecture(document, what) in (None, architecture)
        print(f"{document}: recipe {what} ({len(block)} lines){' -> ' + folder if wanted else ', not for ' + architecture}")
        if wanted:
            script.append("\n".join(block) + "\n")
    with open(os.path.join(folder, "commands.sh"), "w", encoding="utf-8") as f:
        f.write("".join(script))
    with open(os.path.join(folder, "document"), "w", encoding="utf-8") as f:
        f.write(document + "\n")


def main(out_dir, architecture, documents):
    if architecture not in ARCHITECTURES:
        sys.exit(f"architecture {architecture}: one of {', '.join(ARCHITECTURES)}")
    found = 0
    for document in documents:
        with open(document, encoding="utf-8") as f:
            lines = f.read().splitlines()
        reader = markdown_recipes if document.endswith(".md") else plain_recipes
        for files, commands in projects(reader(lines)):
            found += 1
            write_project(document, os.path.join(out_dir, str(found)), architecture, files, commands)
    if found == 0:
        sys.exit("no recipe in " + " ".join(documents))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
