#!/usr/bin/env python3
"""Plays tools/tidy.py in two scratch checkouts of different names, one of which holds characters
that a pattern reads otherwise: what one checkout records as clean, the other passes over as it
stands, and a header changed since is looked at again."""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from tool_run import TOOLS, report

REAL_ROOT = TOOLS.parent
COMPILER = "clang++-19"
HEADER = "#pragma once\nstruct Thing {\n  int size = 0;\n};\n"
SOURCE = '#include "thing/thing.h"\nint SizeOf(const Thing& thing) { return thing.size; }\n'
BUILD = """rule cxx
  command = {compiler} -std=c++20 -I{root}/src -MD -MF $out.d -c $in -o $out
  depfile = $out.d
  deps = gcc
build thing.o: cxx {root}/src/thing/thing.cpp
"""


def checkout(folder):
    """A checkout with the tool, the project's checks, one source and its header, built."""
    (folder / "tools").mkdir(parents=True)
    shutil.copy(TOOLS / "tidy.py", folder / "tools" / "tidy.py")
    shutil.copy(REAL_ROOT / ".clang-tidy", folder / ".clang-tidy")
    (folder / "config").mkdir()
    (folder / "src" / "thing").mkdir(parents=True)
    (folder / "src" / "thing" / "thing.h").write_text(HEADER)
    (folder / "src" / "thing" / "thing.cpp").write_text(SOURCE)
    build = folder / "build" / "dev"
    build.mkdir(parents=True)
    (build / "build.ninja").write_text(BUILD.format(compiler=COMPILER, root=folder))
    rebuild(folder)
    return folder


def rebuild(folder):
    build = folder / "build" / "dev"
    subprocess.run(["ninja", "-C", str(build)], check=True, capture_output=True)
    compdb = subprocess.run(["ninja", "-C", str(build), "-t", "compdb", "cxx"], check=True,
                            capture_output=True, text=True).stdout
    (build / "compile_commands.json").write_text(compdb)


def lint(folder, *arguments):
    """What the tool said of its first look, run in that checkout with a cache of its own."""
    environment = {**os.environ, "XDG_CACHE_HOME": str(folder / "cache")}
    run = subprocess.run([sys.executable, folder / "tools" / "tidy.py", folder / "build" / "dev",
                          "--jobs", "1", *arguments], capture_output=True, text=True,
                         env=environment)
    lines = run.stdout.splitlines()
    return run.returncode, lines[0] if lines else run.stderr


def main():
    if not shutil.which(COMPILER) or not shutil.which("clang-tidy-19"):
        print("no clang 19 here: nothing to check")
        return 0
    failures = []
    with tempfile.TemporaryDirectory() as temporary:
        first = checkout(Path(temporary) / "varnex")
        second = checkout(Path(temporary) / "another" / "var-nex.2+1")
        status, said = lint(first, "--record")
        if status != 0 or "1 to look at" not in said:
            failures.append(f"the first checkout's own look: {said}")
        shutil.copy(first / "config" / "tidy_clean.txt", second / "config" / "tidy_clean.txt")
        status, said = lint(second)
        if status != 0 or "0 to look at" not in said:
            failures.append(f"the second checkout against the first's record: {said}")

        (second / "cache").rename(second / "cache.before")
        (second / "src" / "thing" / "thing.h").write_text(HEADER.replace("0", "1"))
        rebuild(second)
        status, said = lint(second)
        if status != 0 or "1 to look at" not in said:
            failures.append(f"the second checkout with its header changed: {said}")
    return report(failures, 3)


if __name__ == "__main__":
    sys.exit(main())
