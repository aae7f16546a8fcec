#!/usr/bin/env python3
"""Holds the include directions described in docs/architecture.md."""
import argparse
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
# The service folders from the bottom up, over engine/ and protocol/. Each may include the folders
# before it; one that must reach a later one does so through an interface or a hook.
SERVICE_ORDER = ["core/", "assets/", "masterdata/", "app/", "net/", "data/", "platform/"]
SERVICES = ["engine/", "protocol/", *SERVICE_ORDER]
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
    *[(folder, SERVICES[:rank + 3]) for rank, folder in enumerate(SERVICE_ORDER)],
    *[(folder, SERVICES + GAME_ORDER[:rank + 1]) for rank, folder in enumerate(GAME_ORDER)],
]
# The tabs' folders of outgame/. A tab includes no other tab; it reaches another through the routes
# of the home's shell, outgame/home/tab_routes.h. Below the tabs stand outgame/windows/, which holds
# what opens over any tab, and under it outgame/home/, the shell and the widgets that every tab
# shows: the windows include no tab, and the home includes neither a tab nor the windows.
TABS = ["outgame/battlemenu/", "outgame/collection/", "outgame/community/", "outgame/draw/",
        "outgame/hub/", "outgame/settings/", "outgame/tournaments/"]
SHELL = "outgame/home/"
WINDOWS = "outgame/windows/"
# The folders of battle/ from the bottom up. The world (the players, the objects and their rules,
# the hero, how they look, their skills and actions, the stage) comes first; the bots, the HUD, the
# results and the flow that starts a battle stand above it. A header includes only its own folder
# and those below it. The world's sources may call across it, as the controller and the hero do;
# no file of the world includes the four above it, and each of those includes only those below it.
BATTLE_ORDER = ["battle/players/", "battle/rules/", "battle/hero/", "battle/presentation/",
                "battle/skills/", "battle/actions/", "battle/stage/", "battle/ai/", "battle/hud/",
                "battle/results/", "battle/flow/"]
BATTLE_WORLD = BATTLE_ORDER[:BATTLE_ORDER.index("battle/ai/")]
MAY_USE_LIBRARIES = ("engine/", "standin/", "pack/", "drive/", "protocol/generator/")
EVERYWHERE = re.compile(r"[a-z_]+$|glm/|fmt/")
INCLUDE = re.compile(r'\s*#include (["<])(.+?)[">]')


def tab_of(name):
    return next((tab for tab in TABS if name.startswith(tab)), None)


def crosses_tabs(name, header):
    """Whether a file of a tab, or of outgame/windows/, includes a header of another tab, or a file
    of outgame/home/ one of a tab or of outgame/windows/."""
    target = tab_of(header)
    if name.startswith(SHELL):
        return target is not None or header.startswith(WINDOWS)
    if target is None:
        return False
    return name.startswith(WINDOWS) or tab_of(name) not in (None, target)


def battle_rank(name):
    return next((rank for rank, folder in enumerate(BATTLE_ORDER) if name.startswith(folder)), None)


def goes_up(name, header):
    """Whether a file of battle/ includes a header of a folder above its own that it may not."""
    rank, target = battle_rank(name), battle_rank(header)
    if rank is None or target is None or target <= rank:
        return False
    return name.endswith(".h") or not header.startswith(tuple(BATTLE_WORLD))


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
        if bracket == '"' and crosses_tabs(name, header):
            yield f"src/{name}:{number}: this file of outgame/ may not include {header}"
        if bracket == '"' and goes_up(name, header):
            yield f"src/{name}:{number}: this file of battle/ may not include {header}"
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
