"""What the tests of the tools in tools/ share: running a tool and telling what failed."""
import subprocess
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"


def runner(name, with_errors=True):
    """Runs the tool of that name with the arguments given; whether it passed, and what it said."""
    def passes(*arguments):
        run = subprocess.run([sys.executable, TOOLS / name, *arguments], capture_output=True,
                             text=True)
        return run.returncode == 0, run.stdout + (run.stderr if with_errors else "")
    return passes


def report(failures, cases):
    """Prints each failure and how many of the cases passed; the exit status."""
    for failure in failures:
        print(failure)
    print(f"{cases - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0
