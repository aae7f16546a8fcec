#!/usr/bin/env python3
"""Checks that the compile cache, run as the build runs it, never hands out an object that was
compiled against another version of a header: a header that changes while its file compiles, as
when a checkout is switched in the middle of a build, must keep that compile out of the cache.

Arguments: the build's compiler launcher (env, its settings, ccache) and the compiler."""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

OLD_HEADER = "struct Thing { long a; };\n"
NEW_HEADER = "struct Thing { long a; long b; };\n"
SOURCE = '#include "thing.h"\nint SizeOfThing() { return sizeof(Thing); }\n'

# The cache tells a header that changed during the compile by its time, which must not come before
# the compile began. A file system stamps a change with the time it happens, but a clock shifted
# for the test's processes alone (a run on another day) would make that stamp look old, so the
# change is stamped at a fixed instant after any such clock instead.
CHANGED_AT = "@4102444800"  # 2100-01-01 UTC

# Stands in for the compiler: compiles, then, the first time only, changes the header before the
# cache looks at it.
SWITCHING_COMPILER = """#!/bin/sh
"{compiler}" "$@" || exit $?
if [ -e "{folder}/switch" ]; then
  printf '%s' '{header}' > "{folder}/thing.h"
  touch -d '{changed_at}' "{folder}/thing.h"
  rm "{folder}/switch"
fi
"""


def compile_with(launcher, compiler, folder, output):
    arguments = [*launcher, compiler, "-O1", "-MD", "-MF", f"{output}.d", "-c", "thing.cpp",
                 "-o", output]
    subprocess.run(arguments, cwd=folder, check=True)


def main():
    *launcher, compiler = sys.argv[1:]
    if not launcher or not shutil.which(launcher[-1]):
        print("no compile cache in the build: nothing to check")
        return 0
    compiler = shutil.which(compiler)
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        os.environ["CCACHE_DIR"] = str(folder / "cache")
        (folder / "thing.cpp").write_text(SOURCE)
        (folder / "thing.h").write_text(OLD_HEADER)
        switching = folder / "bin" / "clang++"
        switching.parent.mkdir()
        switching.write_text(SWITCHING_COMPILER.format(
            compiler=compiler, header=NEW_HEADER.strip(), folder=folder, changed_at=CHANGED_AT))
        switching.chmod(0o755)

        (folder / "switch").touch()
        compile_with(launcher, str(switching), folder, "during_switch.o")
        compile_with(launcher, str(switching), folder, "after_switch.o")
        subprocess.run([compiler, "-O1", "-c", "thing.cpp", "-o", "fresh.o"], cwd=folder,
                       check=True)
        if (folder / "after_switch.o").read_bytes() != (folder / "fresh.o").read_bytes():
            print("FAIL: the cache gave an object built against the header before its change")
            return 1
    print("the cache kept out the compile during which a header changed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
