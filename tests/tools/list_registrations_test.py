#!/usr/bin/env python3
"""Plays tools/list_registrations.py on small trees and on the real one."""
import subprocess
import sys
import tempfile
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "list_registrations.py"

SOURCE = """namespace varnex {
namespace {

const bool kRegistered = RegisterRoutes(kRoutes) &&
                         HearNotice(&BattleNotices::stickShown,
                                    [](bool shown) { Show("a (paren", shown); });
const bool kOther = true;
const int kLimit = Limit(3);

}  // namespace

void Start() { Global<SceneLoadHooks>().dropSceneCallbacks = Clear; }

}  // namespace varnex
"""

DOCS = "`RegisterRoutes`, `HearNotice` and `SceneLoadHooks`.\n"

# (name, extra files, whether it passes, texts the output holds)
CASES = [
    ("a documented tree", {}, True,
     ["RegisterRoutes (1)", "a.cpp:4  kRoutes", "HearNotice (1)", "&BattleNotices::stickShown",
      "Global<SceneLoadHooks>() (1)", "dropSceneCallbacks", "2 registrations at start-up"]),
    ("a slot filled by assignment", {"src/slot.h": "std::function<void(int)>& Outline();\n"},
     False, ["src/slot.h:1: Outline() is a slot filled by assignment"]),
    ("a commented slot", {"src/slot.h": "// std::function<void()>& Outline();\n"}, True, []),
    ("a way to register that the docs do not name",
     {"src/b.cpp": "const bool kRegistered = RegisterSecret(1);\n"}, False,
     ["RegisterSecret: a way to register that no page of docs/ names"]),
    ("a registration of no known kind",
     {"src/b.cpp": "const bool kRegistered = Install(1);\n"}, False,
     ["src/b.cpp:1: kRegistered calls no registering function"]),
]


def run(root):
    return subprocess.run([sys.executable, str(TOOL), "--root", str(root)], capture_output=True,
                          text=True, check=False)


def main():
    failures = []
    for name, extra, passes, texts in CASES:
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            files = {"src/a.cpp": SOURCE, "docs/page.md": DOCS, **extra}
            for rel, text in files.items():
                (root / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / rel).write_text(text, encoding="utf-8")
            result = run(root)
            output = result.stdout + result.stderr
            if (result.returncode == 0) != passes:
                failures.append(f"{name}: exit {result.returncode}\n{output}")
            failures += [f"{name}: no '{text}' in\n{output}" for text in texts if text not in output]
    real = run(TOOL.parents[1])
    if real.returncode != 0:
        failures.append(f"the real tree: {real.stderr}")
    for kind in ("HearNotice", "RegisterLobbyModelOutline", "RegisterInviteLobby",
                 "Global<ServerHooks>()", "SetModeManager"):
        if kind not in real.stdout:
            failures.append(f"the real tree lists no {kind}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
