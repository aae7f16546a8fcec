#!/usr/bin/env python3
"""Checks that docs/screens.md has a row for every view, window and dialog of the layouts.

A screen is an object of a scene or prefab that is laid out as one of the kit's screens, views,
windows or dialogs, or that carries a component whose name ends in View, Window or Dialog. It is
known by its first such component, else by its first component that is not a tween, else by its
object's name, else by its layout file; the page's table must name that key in backticks. The
page's rows must also hold true: a source file that exists and declares the row's class (or the
free function that it names), registered
under the name that follows "as" in its folder; layout files that exist, one of which, with the
layouts it uses, holds that name as a component or an object; and words in double quotes that are
among the game's texts.

A row whose words name a text family finds its keys through it. A family is the start of keys in
backticks that ends in "_" or "*" (`TX_BATTLE_CALL_`, `TX_HERO_ACTION*`), and the row's file, the
other half of that file (its .cpp or .h) or one of its layouts must build keys from that start as
written; or it is a whole folder of texts (`texts/BATTLE_TIPS`), and one of them must read that text
group (`TEXT_GROUP_INDEX::BATTLE_TIPS`). The row's quoted words must be texts of the family's keys.
`--unnamed` lists the text keys that no source, layout or table names whole, or whole but for
trailing digits, and no family row covers.
"""
import argparse
import csv
import functools
import re
import sys
from pathlib import Path

import yaml

LOADER = getattr(yaml, "CSafeLoader", yaml.SafeLoader)

ROOT = Path(__file__).resolve().parents[1]

# The kit's frames for a whole screen or a window over it.
SCREEN_WIDGETS = {
    "widgets/screen",
    "widgets/window",
    "widgets/dialog",
    "widgets/frame",
    "Main/widgets/view",
    "Main/widgets/flat_view",
}
# Layouts that define those frames rather than a screen.
KIT_FOLDERS = ("widgets/", "Main/widgets/")
SCREEN_CLASS = re.compile(r"(View|Window|Dialog)\d*$")
# The kit's own classes, which every list or dialog carries.
KIT_CLASS = re.compile(r"^Ui[A-Z]")
PLACEHOLDER = re.compile(r"\$\{[^}]*\}")
BACKTICKED = re.compile(r"`([^`]+)`")
QUOTED = re.compile(r'"([^"]+)"')
# "`Class` as `Name`", or "`Class`, its frame `Name`": the name that layouts give.
LAYOUT_NAME = re.compile(r"^`[^`]+`(?: as |, its \w+ )`([^`]+)`")
REGISTERED_AS = re.compile(r'VARNEX_COMPONENT_AS\(\s*(\w+)\s*,\s*"(\w+)"\s*\)')
LAYOUT_ENDINGS = (".prefab.yaml", ".scene.yaml")
# A text family: the start of keys that a source or a layout completes, such as `TX_BATTLE_CALL_`.
FAMILY = re.compile(r"^[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)*(?:_|[A-Z0-9]\*)$")
TEXT_GROUP = re.compile(r"^texts/([A-Z][A-Z0-9_]*)$")
KEY_TOKEN = re.compile(r"\b[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+\b")


def declares(path, name):
    """Whether the source file declares the class or struct, or the free function, of that name (its
    last name, past any namespace)."""
    plain = re.escape(name.split("::")[-1])
    kinds = rf"^\s*(?:class|struct)\s+(?:\w+\s+)?{plain}\b(?!\s*;)"
    function = rf"^(?:[\w:<>]+[\s*&]+)+{plain}\s*\("
    text = path.read_text(encoding="utf-8")
    return any(re.search(pattern, text, re.M) for pattern in (kinds, function))


def component_names(node):
    names = []
    for entry in node.get("components") or []:
        if isinstance(entry, str):
            names.append(entry)
        elif isinstance(entry, dict):
            names.extend(str(key) for key in entry)
    return names


def screen_key(node, layout):
    """The name that a row of the page must give for this object, or None if it is no screen."""
    names = [name for name in component_names(node) if not KIT_CLASS.match(name)]
    screens = [name for name in names if SCREEN_CLASS.search(name)]
    if screens:
        return screens[0]
    if node.get("use") not in SCREEN_WIDGETS:
        return None
    own = [name for name in names if not name.endswith("Tween")]
    if own:
        return own[0]
    if isinstance(node.get("name"), str):
        return node["name"]
    return layout


def registered_as(folder, name, alias):
    """Whether a source of the folder registers the class under that name."""
    for path in sorted(folder.glob("*.cpp")):
        for found in REGISTERED_AS.finditer(path.read_text(encoding="utf-8")):
            if found.groups() == (name.split("::")[-1], alias):
                return True
    return False


@functools.cache
def parse(path):
    """A content file's tree, with its placeholders filled so that it parses."""
    text = PLACEHOLDER.sub("PARAM", path.read_text(encoding="utf-8"))
    try:
        return yaml.load(text, Loader=LOADER)
    except yaml.YAMLError as error:
        raise SystemExit(f"{path}: {error}")


def load_layout(content, layout):
    for ending in LAYOUT_ENDINGS:
        path = content / f"{layout}{ending}"
        if path.is_file():
            return parse(path)
    return None


def held_names(content, layout, cache, seen=None):
    """The components and object names of a layout and of every layout that it uses."""
    if layout in cache:
        return cache[layout]
    seen = set() if seen is None else seen
    if layout in seen:
        return set()
    seen.add(layout)
    names = set()

    def visit(node):
        if isinstance(node, dict):
            names.update(component_names(node))
            if isinstance(node.get("name"), str):
                names.add(node["name"])
            for key, value in node.items():
                if key in ("use", "prefab") and isinstance(value, str):
                    names.update(held_names(content, value, cache, seen))
                visit(value)
        elif isinstance(node, list):
            for value in node:
                visit(value)

    visit(load_layout(content, layout))
    cache[layout] = names
    return names


def strings(node):
    if isinstance(node, dict):
        for value in node.values():
            yield from strings(value)
    elif isinstance(node, list):
        for value in node:
            yield from strings(value)
    elif isinstance(node, str):
        yield node


def plain(text):
    return " ".join(text.split())


def game_texts(content):
    """Every text that the game may show: its text and table files and the strings of its layouts."""
    texts = []
    for path in sorted(content.rglob("*.csv")):
        text = path.read_text(encoding="utf-8")
        texts.extend(cell for row in csv.reader(text.splitlines()) for cell in row)
        # The text tables' loader takes all that follows the key, commas and all.
        texts.extend(line.split(",", 1)[-1] for line in text.splitlines())
    for path in sorted(content.rglob("*.yaml")):
        texts.extend(strings(parse(path)))
    return "\n".join(plain(text) for text in texts)


def text_keys(content, group=None):
    """Every key of the text tables, or of one text group's folder, with its text as the tables'
    loader takes it."""
    keys = {}
    folder = content / "texts" / group if group else content / "texts"
    for path in sorted(folder.rglob("*.csv")):
        lines = [line for line in path.read_text(encoding="utf-8").splitlines()
                 if not line.startswith("#")]
        for line in lines[1:]:
            key, _, rest = line.partition(",")
            if not key:
                continue
            cells = next(csv.reader([rest]), [""])
            keys.setdefault(key, set()).update({plain(rest), plain(",".join(cells))})
    return keys


def family_problems(content, sources, where, families, files, layouts, words, keys):
    """What is false in a row that names families: keys that each starts, a place that builds them,
    and words among the texts of their keys."""
    halves = [sources / name for name in files]
    halves += [path.with_suffix({".h": ".cpp", ".cpp": ".h"}.get(path.suffix, path.suffix))
               for path in halves]
    places = [path for path in halves if path.is_file()]
    places += [path for name in layouts for path in layout_files(content, name)]
    written = [path.read_text(encoding="utf-8") for path in places]
    problems = []
    members = []
    for family in families:
        group = TEXT_GROUP.match(family)
        start = f"TEXT_GROUP_INDEX::{group.group(1)}" if group else family.rstrip("*")
        if group:
            found = list(text_keys(content, group.group(1)).values())
        else:
            found = [texts for key, texts in keys.items() if key.startswith(start)]
        if not found:
            problems.append(f"{where}: `{family}` holds none of the game's text keys")
        elif not any(start in text for text in written):
            problems.append(f"{where}: neither the row's file nor its layouts build `{family}`")
        members += found
    named = ", ".join(f"`{family}`" for family in families)
    for text in words if members else []:
        if not any(plain(text) in texts for texts in members):
            problems.append(f'{where}: "{text}" is the text of no key of {named}')
    return problems


def layout_files(content, layout):
    return [content / f"{layout}{ending}" for ending in LAYOUT_ENDINGS
            if (content / f"{layout}{ending}").is_file()]


def unnamed_keys(content, sources, families):
    """The text keys that nothing names whole and that no family row covers."""
    named = set()
    for family in families:
        if group := TEXT_GROUP.match(family):
            named.update(text_keys(content, group.group(1)))
    starts = [family.rstrip("*") for family in families if not TEXT_GROUP.match(family)]
    paths = [path for path in sources.rglob("*") if path.suffix in (".h", ".cpp", ".proto")]
    paths += list(content.rglob("*.yaml"))
    paths += [path for path in content.rglob("*.csv") if "texts" not in path.relative_to(content).parts]
    for path in paths:
        named.update(KEY_TOKEN.findall(path.read_text(encoding="utf-8", errors="replace")))
    # Keys that are numbers are the hashes that sources give in place of a name; a key that is a
    # named one and a number, as a table's key and a costume's digits, is found through that name.
    return [key for key in text_keys(content) if KEY_TOKEN.fullmatch(key)
            and key not in named and key.rstrip("0123456789") not in named
            and not any(key.startswith(start) for start in starts)]


def walk(node, layout, found, root=False):
    if isinstance(node, dict):
        key = screen_key(node, layout)
        # A layout with parameters and no class of a screen of its own is a template: the objects
        # that use it, with their classes, are the screens.
        if key == layout and root and "params" in node:
            key = None
        if key:
            found.setdefault(key, layout)
        for value in node.values():
            walk(value, layout, found)
    elif isinstance(node, list):
        for value in node:
            walk(value, layout, found)


def layout_name(path, content):
    relative = path.relative_to(content).as_posix()
    for ending in (".prefab.yaml", ".scene.yaml"):
        if relative.endswith(ending):
            return relative[: -len(ending)]
    return None


def screens_of(content):
    """Every screen's key, with the first layout that holds it."""
    found = {}
    for path in sorted(content.rglob("*.yaml")):
        layout = layout_name(path, content)
        if layout is None or layout.startswith(KIT_FOLDERS):
            continue
        walk(parse(path), layout, found, root=True)
    return found


def table_rows(page):
    """The rows of the page's tables, as (line number, cells), header and rule lines left out."""
    rows = []
    lines = page.read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines, 1):
        if not line.startswith("|") or re.match(r"^\|[\s:|-]+\|$", line):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if number < len(lines) and re.match(r"^\|[\s:|-]+\|$", lines[number]):
            continue
        rows.append((number, cells))
    return rows


def families_of(rows):
    return [name for _, cells in rows for name in BACKTICKED.findall(cells[0]) if is_family(name)]


def is_family(name):
    return FAMILY.match(name) or TEXT_GROUP.match(name)


def check(content, sources, page):
    problems = []
    rows = table_rows(page)
    named = set()
    held = {}
    texts = game_texts(content)
    keys = text_keys(content)
    for number, cells in rows:
        for cell in cells:
            named.update(BACKTICKED.findall(cell))
        if len(cells) != 4:
            problems.append(f"{page}:{number}: a row has four cells: words, file, class, layout")
            continue
        files = BACKTICKED.findall(cells[1])
        # A class cell that opens with a name names a class; one that opens with words names an
        # object of a layout, which no source declares.
        classes = BACKTICKED.findall(cells[2]) if cells[2].startswith("`") else []
        if len(files) != 1:
            problems.append(f"{page}:{number}: a row names one file")
        elif not (sources / files[0]).is_file():
            problems.append(f"{page}:{number}: no file src/{files[0]}")
        elif classes and not declares(sources / files[0], classes[0]):
            problems.append(f"{page}:{number}: src/{files[0]} does not declare `{classes[0]}`")
        alias = LAYOUT_NAME.match(cells[2])
        shown = alias.group(1) if alias else classes[0] if classes else None
        if alias and " as " in alias.group(0) and len(files) == 1:
            folder = (sources / files[0]).parent
            if not registered_as(folder, classes[0], shown):
                problems.append(
                    f"{page}:{number}: no source of src/{files[0].rsplit('/', 1)[0]} registers "
                    f"`{classes[0]}` as `{shown}`")
        layouts = BACKTICKED.findall(cells[3])
        missing = [name for name in layouts if load_layout(content, name) is None]
        for layout in missing:
            problems.append(f"{page}:{number}: no layout content/{layout}")
        if shown and layouts and not missing:
            if not any(shown in held_names(content, name, held) for name in layouts):
                problems.append(f"{page}:{number}: no layout of the row holds `{shown}`")
        families = [name for name in BACKTICKED.findall(cells[0]) if is_family(name)]
        if families:
            problems += family_problems(content, sources, f"{page}:{number}", families, files,
                                        layouts, QUOTED.findall(cells[0]), keys)
        for words in [] if families else QUOTED.findall(cells[0]):
            if plain(words) not in texts:
                problems.append(f'{page}:{number}: "{words}" is none of the game\'s texts')
    for key, layout in sorted(screens_of(content).items()):
        if key not in named:
            problems.append(f"content/{layout}: `{key}` has no row in {page.name}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    parser.add_argument("--sources", type=Path, default=ROOT / "src")
    parser.add_argument("--page", type=Path, default=ROOT / "docs" / "screens.md")
    parser.add_argument("--unnamed", action="store_true",
                        help="list the text keys that nothing names whole and no family row covers")
    arguments = parser.parse_args()
    if arguments.unnamed:
        families = families_of(table_rows(arguments.page))
        for key in unnamed_keys(arguments.content, arguments.sources, families):
            print(key)
        return 0
    problems = check(arguments.content, arguments.sources, arguments.page)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
