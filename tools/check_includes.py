#!/usr/bin/env python3
"""Holds the include directions described in docs/architecture.md."""
import argparse
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
SERVICES = ["engine/", "protocol/", "core/", "app/", "assets/", "masterdata/", "net/", "data/",
            "platform/"]
# The game folders from the bottom up. Each may include the services and the folders before it;
# one that must reach a later one does so through an interface or a message.
GAME_ORDER = ["common/", "minigame/", "battle/", "outgame/", "lobby/", "tutorial/", "launcher/"]
GAME = SERVICES + GAME_ORDER

# What each folder may include. The first matching row decides.
ALLOWED = [
    ("engine/base/", ["engine/base/"]),
    ("engine/", ["engine/"]),
    ("protocol/", ["engine/base/", "protocol/"]),
    ("masterdata/records/", ["engine/base/", "protocol/", "masterdata/records/"]),
    ("standin/", ["engine/base/", "protocol/", "masterdata/records/", "standin/"]),
    ("pack/", GAME + ["pack/"]),
    ("drive/", GAME + ["drive/"]),
    *[(folder, SERVICES) for folder in SERVICES],
    *[(folder, SERVICES + GAME_ORDER[:rank + 1]) for rank, folder in enumerate(GAME_ORDER)],
]
MAY_USE_LIBRARIES = ("engine/", "standin/", "pack/", "drive/", "protocol/generator/")
EVERYWHERE = re.compile(r"[a-z_]+$|glm/|fmt/")
INCLUDE = re.compile(r'\s*#include (["<])(.+?)[">]')


def violations(path, sources):
    name = path.relative_to(sources).as_posix()
    allowed = next((tuple(row) for folder, row in ALLOWED if name.startswith(folder)), None)
    if allowed is None:
        yield f"src/{name}: its folder has no place in tools/check_includes.py"
        return
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not (match := INCLUDE.match(line)):
            continue
        bracket, header = match.groups()
        if bracket == '"' and not header.startswith(allowed):
            yield f"src/{name}:{number}: this folder may not include {header}"
        if bracket == "<" and not (EVERYWHERE.match(header) or name.startswith(MAY_USE_LIBRARIES)):
            yield f"src/{name}:{number}: <{header}> belongs behind engine/"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=SOURCES, help="the tree to check")
    sources = parser.parse_args().sources.resolve()
    files = sorted(path for path in sources.rglob("*") if path.suffix in (".h", ".cpp"))
    found = [line for path in files for line in violations(path, sources)]
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
