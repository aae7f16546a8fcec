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
# the hero, how they look, their skills and actions, the stage) is one layer, whose files may
# include each other, as the controller and the hero call each other; the bots, the HUD, the
# results and the flow that starts a battle stand above it in that order. No file of the world
# includes the four above it, and each of those includes only the world and those below it.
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
    return not (name.startswith(tuple(BATTLE_WORLD)) and header.startswith(tuple(BATTLE_WORLD)))


# A member is defined in the folder of its class, so that each folder links without those above it:
# a folder is one of battle/ or of outgame/ as above, a folder of engine/ or masterdata/, or a
# folder of src/. What needs a folder above the class's belongs to a class there, or reaches it
# by an event.
CLASS = re.compile(r"^\s*(?:template\s*<[^;{}]*?>\s*)?(class|struct|namespace)\s+"
                   r"(?:\[\[\w+\]\]\s+)?(\w+)(?:\s+final)?\s*(?:[:{]|$)", re.M)
DEFINITION = re.compile(r"^(?!\s)(?!return\b)[^;#/{}()=]*?(?<![\w:])(?:::)?((?:\w+(?:<[^<>()]*>)?::)+)"
                        r"(~?\w+|operator[^\s(]*)\s*\(", re.M)
ALIAS = re.compile(r"^\s*using\s+(\w+)\s*=\s*(?:[\w:]*::)?(\w+)\s*;", re.M)
QUALIFIER = re.compile(r"(\w+)(?:<[^<>()]*>)?::")


def folder_of(name):
    if unit := next((f for f in [*BATTLE_ORDER, *TABS, SHELL, WINDOWS] if name.startswith(f)), None):
        return unit
    parts = name.split("/")
    return "/".join(parts[:2 if parts[0] in ("engine", "masterdata") and len(parts) > 2 else 1]) + "/"


def class_folders(headers, sources):
    """The folders whose headers declare each class name, and each class or namespace name."""
    classes, scopes = {}, {}
    for path in headers:
        home = folder_of(path.relative_to(sources).as_posix())
        for kind, word in CLASS.findall(path.read_text()):
            scopes.setdefault(word, set()).add(home)
            if kind != "namespace":
                classes.setdefault(word, set()).add(home)
    return classes, scopes


def stray_members(path, sources, declared):
    """The members that a source defines of a class whose folder is another: the chain of names
    before a member counts as the source's own where any of them is declared in its folder, as
    a class nested in a class of its own or in one of its namespaces. A namespace that the
    class's own folder declares too, such as varnex itself, makes no chain the source's own, so a
    member written fully qualified is held as one written inside its namespace."""
    folders, scopes = declared
    name = path.relative_to(sources).as_posix()
    here, text = folder_of(name), path.read_text()
    aliases = {match.group(1): match.group(2) for match in ALIAS.finditer(text)}
    for match in DEFINITION.finditer(text):
        chain = [aliases.get(word, word) for word in QUALIFIER.findall(match.group(1))]
        owner = chain[-1]
        if chain[0] == "std" or owner not in folders:
            continue
        homes = folders[owner]

        def own(word):
            if here in folders.get(word, ()):
                return True
            return here in scopes.get(word, ()) and not homes & scopes[word]

        if not any(own(word) for word in chain):
            number = text.count("\n", 0, match.start()) + 1
            yield (f"src/{name}:{number}: {owner}::{match.group(2)} is a member of a class of "
                   f"{', '.join(sorted(homes))}; define it there")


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
    folders = class_folders([path for path in files if path.suffix == ".h"], sources)
    found += [line for path in files if path.suffix == ".cpp"
              for line in stray_members(path, sources, folders)]
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
