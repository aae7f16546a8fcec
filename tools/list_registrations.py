#!/usr/bin/env python3
"""Lists what runs when the program starts and what fills a lower folder's hooks, by kind.

A registration is a namespace-scope constant of a source file whose initialiser calls a
registering function (`const bool kRegistered = RegisterTabRoutes<...>(kRoutes);`), so that a
file joins the program without a shared list. Each is printed under the function that it calls,
with its place and what it registers. Fills of a struct of hooks (`Global<AssetLoaderHooks>()
.showErrorDialog = ...`) and the mode managers' `SetModeManager` follow.

It fails when a header offers a slot filled by assignment (a function returning
`std::function<...>&`), which no grep for a registration finds, when a registration calls no
function that it knows as registering, or when a registering function is named on no page of docs/.

    tools/list_registrations.py [--root DIR] [--quiet]
"""
import argparse
import re
import sys
from collections import defaultdict
from pathlib import Path

# A constant at namespace scope: this tree indents nothing inside a namespace.
START = re.compile(r"^(?:\[\[maybe_unused\]\] )?(?:static )?(?:inline )?const (?:bool|auto|int) "
                   r"(k\w+)\s*=(.*)")
CALL = re.compile(r"\b((?:[A-Za-z_]\w*::)*)([A-Za-z_]\w*)\s*(?:<[^;()]*?>)?\s*\(")
# What a file calls to join the program. The names are the registering functions' own.
REGISTERING = re.compile(r"^(Register\w*|Hear\w+|Handle\w*|Add(?:FrameStep|TaskGroups)|"
                         r"(?:Before|After)GlobalReset|On[A-Z]\w*|TickIn|Set\w+Resolver|"
                         r"Define\w+Layers|ListenTo\w+|KeepsWhileUnused)$")
HOOK_FILL = re.compile(r"Global<([\w:]*Hooks)>\(\)\.(\w+)\s*(=(?!=)|\.Subscribe\()")
MODE_MANAGER = re.compile(r"\bSetModeManager\(")
STRING = re.compile(r'"(?:\\.|[^"\\])*"')
SLOT = re.compile(r"std::function<[^;{}]*>\s*&\s*(\w+)\s*\(\s*\)\s*;")


def statement(lines, first):
    """The text of the statement that starts on lines[first], up to its closing semicolon."""
    index = first
    text = lines[first]
    while True:
        bare = STRING.sub('""', text)
        depth = bare.count("(") + bare.count("{") - bare.count(")") - bare.count("}")
        if (depth <= 0 and bare.rstrip().endswith(";")) or index + 1 >= len(lines):
            return text, index
        index += 1
        text += "\n" + lines[index]


def first_argument(text, at):
    """What follows a call's opening parenthesis, up to its first comma at the same depth."""
    depth = 0
    out = []
    for char in text[at:]:
        if char in "([{<":
            depth += 1
        elif char in ")]}>":
            if depth == 0:
                break
            depth -= 1
        elif char == "," and depth == 0:
            break
        out.append(char)
    words = " ".join("".join(out).split())
    return words if len(words) <= 60 else words[:57] + "..."


def strip_comments(line):
    return re.sub(r"//.*", "", line)


def registrations(root):
    """(kind, file, line, what) for every registration under root/src, and the faults found."""
    found = []
    faults = []
    src = root / "src"
    for path in sorted(src.rglob("*.cpp")):
        lines = [strip_comments(line) for line in path.read_text(encoding="utf-8").splitlines()]
        rel = path.relative_to(src).as_posix()
        index = 0
        while index < len(lines):
            match = START.match(lines[index])
            if not match:
                index += 1
                continue
            text, last = statement(lines, index)
            body = text[text.index("=") + 1:]
            calls = [(m.group(2), m.end()) for m in CALL.finditer(STRING.sub('""', body))
                     if REGISTERING.match(m.group(2))]
            literal = re.fullmatch(r"\s*(true|false|[-\d.]+\w*|\"[^\"]*\")\s*;\s*", body)
            if calls:
                for name, end in calls:
                    found.append((name, rel, index + 1, first_argument(body, end)))
            elif not literal and re.search(r"\(", body) and match.group(1).startswith("kRegist"):
                faults.append(f"src/{rel}:{index + 1}: {match.group(1)} calls no registering "
                              "function that this list knows")
            index = last + 1
        for number, line in enumerate(lines, 1):
            for hook in HOOK_FILL.finditer(line):
                found.append((f"Global<{hook.group(1).split('::')[-1]}>()", rel, number,
                              hook.group(2)))
            if MODE_MANAGER.search(line) and "Ref<" not in line:
                found.append(("SetModeManager", rel, number, first_argument(
                    line, MODE_MANAGER.search(line).end())))
    for path in sorted(src.rglob("*.h")):
        text = re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))
        for slot in SLOT.finditer(text):
            number = text.count("\n", 0, slot.start()) + 1
            faults.append(f"src/{path.relative_to(src).as_posix()}:{number}: {slot.group(1)}() "
                          "is a slot filled by assignment; register it with a function instead")
    return found, faults


def undocumented(root, kinds):
    """The registering functions that no page of docs/ names."""
    pages = " ".join(page.read_text(encoding="utf-8") for page in (root / "docs").rglob("*.md"))
    words = set(re.findall(r"[A-Za-z_]\w*", pages))
    return [kind for kind in sorted(kinds)
            if re.sub(r"^Global<(\w+)>\(\)$", r"\1", kind) not in words]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parents[1])
    parser.add_argument("--quiet", action="store_true", help="print only the faults")
    args = parser.parse_args()
    found, faults = registrations(args.root)
    by_kind = defaultdict(list)
    for kind, rel, number, what in found:
        by_kind[kind].append((rel, number, what))
    if not args.quiet:
        for kind in sorted(by_kind, key=lambda k: (-len(by_kind[k]), k)):
            print(f"{kind} ({len(by_kind[kind])})")
            for rel, number, what in by_kind[kind]:
                print(f"  {rel}:{number}  {what}")
        starts = [(rel, number) for kind, rel, number, _ in found
                  if kind != "SetModeManager" and not kind.startswith("Global<")]
        print(f"{len(starts)} registrations at start-up in {len(set(starts))} constants, "
              f"{len(found) - len(starts)} fills of hooks and mode managers")
    for kind in undocumented(args.root, by_kind):
        faults.append(f"{kind}: a way to register that no page of docs/ names")
    for fault in faults:
        print(f"error: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
