#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that every path of the source tree that the documents name exists.

    document_paths.py [DOCUMENT...]    (default: README.md and doc/*.md)

Run from the top of the source tree. Prints each path that is missing, with
the document and line that name it, and exits 1 when there is one.

The rule: the text between single backticks (`like this`), outside fenced
code blocks, is cut into words at blanks; a word is a path of the source
tree when it contains a slash, or ends in one of EXTENSIONS. Such a word
must exist: with a slash, as a file or folder relative to the top of the
tree (a leading ./ is dropped); without one, as the name of some file in the
tree. Words that are no path of the source tree are left alone:
- those that begin with / or ~ (installed files, a user's files), - (an
  option), $ or % (a variable, a job);
- those under build/ and libexec/ (what a build makes, and installed
  programs by their place under the prefix);
- those that hold < > * { } or :// (a pattern, a placeholder, an address);
- every word of a span that ends in ? (a question of the calendar's screen,
  such as `Gregorian/Julian (G/J)?`).
So `perpetual-calendar 11 2024`, `/usr/bin/perpetual-calendar` and
`build/release/perpetual-calendar` pass untouched, while `bash scripts/run.sh`
has scripts/run.sh checked. A document with no path at all fails too: the
check would then check nothing.
"""

import os
import pathlib
import re
import sys

EXTENSIONS = (".cpp", ".h", ".py", ".sh", ".md", ".txt", ".json", ".cmake", ".1", ".desktop", ".html", ".js",
              ".dict", ".svg", ".png")
SKIPPED_STARTS = ("/", "~", "-", "$", "%")
SKIPPED_FOLDERS = ("build/", "libexec/")
SKIPPED_MARKS = ("<", ">", "*", "{", "}", "://")
OUTSIDE_THE_TREE = {".git", "build"}


def file_names(top):
    names = set()
    for folder, subfolders, files in os.walk(top):
        subfolders[:] = [name for name in subfolders if name not in OUTSIDE_THE_TREE]
        names.update(files)
    return names


def named_paths(text):
    """(line number, word) for each word of a backtick span that names a path."""
    fenced = False
    for number, line in enumerate(text.splitlines(), start=1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            continue
        for span in re.findall(r"`([^`]+)`", line):
            if span.rstrip().endswith("?"):
                continue
            for word in span.split():
                word = word.removeprefix("./")
                if word.startswith(SKIPPED_STARTS) or word.startswith(SKIPPED_FOLDERS):
                    continue
                if any(mark in word for mark in SKIPPED_MARKS):
                    continue
                if "/" in word or word.endswith(EXTENSIONS):
                    yield number, word


def main():
    top = pathlib.Path(".")
    documents = [pathlib.Path(name) for name in sys.argv[1:]]
    if not documents:
        documents = [top / "README.md", *sorted((top / "doc").glob("*.md"))]
    names = file_names(top)
    missing = 0
    for document in documents:
        found = list(named_paths(document.read_text(encoding="utf-8")))
        if not found:
            print(f"{document}: names no path of the source tree", file=sys.stderr)
            missing += 1
        for number, word in found:
            exists = (top / word).exists() if "/" in word else word in names
            if not exists:
                print(f"{document}:{number}: {word} is not in the source tree", file=sys.stderr)
                missing += 1
        print(f"{document}: {len(found)} paths named")
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
