#!/usr/bin/env python3
"""Plays tools/check_doc_paths.py on a scratch tree and its pages, and on the real tree."""
import sys
import tempfile
from pathlib import Path

from tool_run import report, runner

passes = runner("check_doc_paths.py")

TREE = {
    "src/engine/base/ptr.h": "",
    "src/common/dialogs/common_dialog.h": "",
    "src/protocol/schema/common/user.proto": "",
    "content/Main/views.prefab.yaml": "",
    "content/Battle/AI/common/play.tree.yaml": "",
    "tests/support/frames.h": "",
}

# (what it shows, a line of docs/page.md, whether the check passes)
CASES = [
    ("a source from the root and from src/", "`src/engine/base/ptr.h` and `engine/base/ptr.h`", True),
    ("a folder, with and without its slash", "`common/dialogs/` and `tests/support`", True),
    ("a layout by its name", "`content/Main/views` and `content/Main/views.prefab.yaml`", True),
    ("a tree named from its own folder", "`common/play`", True),
    ("a header that the generator writes", "`protocol/fwd.h` and `protocol/common/user.h`", True),
    ("a source that moved away", "`engine/base/gone.h`", False),
    ("a header of no schema", "`protocol/common/gone.h`", False),
    ("a folder that is not there", "`src/outgame/windows/`", False),
    ("words that are no path", "`Stage/Opaque`, `build/dev/bin/`, `tests/scenarios/*.drive`, "
     "`MenuGacha/Buttons/HeroButton`, `~/.local/share/varnex/`", True),
]


def play(line, where="docs/page.md"):
    with tempfile.TemporaryDirectory() as root:
        for name, text in {**TREE, where: f"# Page\n\n{line}\n"}.items():
            (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
            (Path(root) / name).write_text(text)
        return passes("--root", root)


def main():
    failures = []
    for what, line, expected in CASES:
        passed, output = play(line)
        if passed != expected:
            failures.append(f"{what}: {'passed' if passed else output}")
    passed, output = play("`engine/base/gone.h`", "README.md")
    if passed:
        failures.append("the README: passed")
    passed, output = passes()
    if not passed:
        failures.append(f"the tree's pages name paths that are not there:\n{output}")
    return report(failures, len(CASES) + 2)


if __name__ == "__main__":
    sys.exit(main())
