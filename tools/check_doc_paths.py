#!/usr/bin/env python3
"""Checks that the paths which the README and docs/ name in backticks are there.

A path is a backticked word with a slash that begins with a folder of the tree's root or of src/,
such as `src/engine/base/ptr.h`, `engine/base/ptr.h` or `content/Main/views.prefab.yaml`. It holds
when it names a file or folder under the root, src/, content/ or tests/, the same without its
ending (a layout or an asset by its name), a file under content/ that ends so (a tree or a graph
named from its own folder), or a header that the schema generator writes.
"""
import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
BACKTICKED = re.compile(r"`([^`\s]+)`")
# Words that stand for a part of a path, a pattern or a command rather than a path.
NOT_A_PATH = re.compile(r"[*{}<>$~=()?,;]|\.\.\.|^/|^build/")
# Written by the schema generator into the build tree, beside a header for each schema.
GENERATED = {"protocol/fwd.h"}


def named_paths(page):
    """Each backticked path of the page, with its line number."""
    for number, line in enumerate(page.read_text(encoding="utf-8").splitlines(), 1):
        for word in BACKTICKED.findall(line):
            if "/" in word and not NOT_A_PATH.search(word):
                yield number, word


def first_folders(root):
    folders = set()
    for base in (root, root / "src"):
        if base.is_dir():
            folders.update(path.name for path in base.iterdir() if path.is_dir())
    return folders


def holds(root, path):
    path = path.rstrip("/")
    bases = [root, root / "src", root / "content", root / "tests"]
    for base in bases:
        if (base / path).exists():
            return True
        folder, _, name = f"{base}/{path}".rpartition("/")
        if Path(folder).is_dir() and any(Path(folder).glob(f"{name}.*")):
            return True
    if any((root / "content").glob(f"**/{path}.*")):
        return True
    if path in GENERATED:
        return True
    schema = re.fullmatch(r"protocol/(\w+)/(\w+)\.h", path)
    return bool(schema) and (root / "src/protocol/schema" / schema[1] / f"{schema[2]}.proto").is_file()


def check(root):
    problems = []
    folders = first_folders(root)
    pages = [root / "README.md", *sorted((root / "docs").rglob("*.md"))]
    for page in pages:
        if not page.is_file():
            continue
        for number, path in named_paths(page):
            if path.split("/")[0] in folders and not holds(root, path):
                problems.append(f"{page.relative_to(root)}:{number}: no `{path}` in the tree")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=ROOT)
    arguments = parser.parse_args()
    problems = check(arguments.root.resolve())
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
