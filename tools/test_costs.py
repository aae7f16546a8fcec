#!/usr/bin/env python3
"""Commits the time that each test of a preset took, as ctest last kept it, for a fresh tree.

ctest keeps in build/<preset>/Testing/Temporary/CTestCostData.txt how long each test took in the
runs before, and starts the longest first; a fresh tree has no such record and would start its tests
in the order of their numbers, the longest plays among the last. tests/CMakeLists.txt copies
tests/costs/<preset>.txt there when it configures a tree that has none. This writes that file from
a tree's record, as one run, the longest first; the list of tests that failed is left out, and so
is a test that the tree no longer has, and one that never ran there, whose time in the record is
only the guess that ctest started it by (cmake/cost_guesses.cmake).

    tools/test_costs.py build/sanitize
"""
import argparse
import re
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="a preset's tree whose tests ran, such as build/dev")
    options = parser.parse_args()
    record = options.build / "Testing" / "Temporary" / "CTestCostData.txt"
    listing = subprocess.run(["ctest", "--test-dir", str(options.build), "-N"], capture_output=True,
                             text=True, check=True).stdout
    present = set(re.findall(r"^\s*Test\s+#\d+: (\S+)$", listing, re.MULTILINE))
    costs = []
    for line in record.read_text().splitlines():
        if line.strip() == "---":
            break
        name, runs, cost = line.split()
        if name in present and int(runs) > 0:
            costs.append((float(cost), name))
    costs.sort(key=lambda entry: (-entry[0], entry[1]))
    target = ROOT / "tests" / "costs" / f"{options.build.resolve().name}.txt"
    target.write_text("".join(f"{name} 1 {cost:.2f}\n" for cost, name in costs))
    print(f"{target.relative_to(ROOT)}: {len(costs)} tests, {sum(c for c, _ in costs):.0f} s in all")


if __name__ == "__main__":
    main()
