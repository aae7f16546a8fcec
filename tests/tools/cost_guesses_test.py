#!/usr/bin/env python3
"""Checks the guesses that ctest starts a test by when the tree's record of costs gives it no time
(cmake/cost_guesses.cmake), on a scratch project: such a test starts with the longest of its suite,
or with the longest of all where its suite has no time, rather than after every other; its first
run replaces the guess; and a record that times every test is left as it is."""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Old.New and Fresh.One have no time; the program lists Fresh.One as a test program lists its own.
PROJECT = """cmake_minimum_required(VERSION 3.25)
project(scratch NONE)
enable_testing()
foreach(name Other.Longest Old.Long Old.Short Old.New Fresh.One)
  add_test(NAME ${{name}} COMMAND ${{CMAKE_COMMAND}} -E true)
endforeach()
file(CONFIGURE OUTPUT guesses.cmake CONTENT [[
set(record "${{CMAKE_BINARY_DIR}}/Testing/Temporary/CTestCostData.txt")
set(tests "Other.Longest;Old.Long;Old.Short;Old.New")
set(program_tests Fresh.One)
set(test_lists program_tests)
include("{root}/cmake/cost_guesses.cmake")
]])
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${{CMAKE_BINARY_DIR}}/guesses.cmake)
"""
RECORD = "Other.Longest 1 20\nOld.Long 1 9\nOld.Short 1 1\n"


def started(build):
    output = subprocess.run(["ctest", "--test-dir", str(build), "-j2"], capture_output=True,
                            text=True, check=True).stdout
    return re.findall(r"Start\s+\d+: (\S+)", output)


def main():
    failures = []

    def expect(condition, what):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as temporary:
        source = Path(temporary) / "source"
        build = Path(temporary) / "build"
        source.mkdir()
        (source / "CMakeLists.txt").write_text(PROJECT.format(root=ROOT))
        subprocess.run(["cmake", "-S", source, "-B", build], capture_output=True, check=True)
        record = build / "Testing" / "Temporary" / "CTestCostData.txt"
        record.parent.mkdir(parents=True)
        record.write_text(RECORD)

        order = started(build)
        expect(set(order[:2]) == {"Other.Longest", "Fresh.One"},
               f"a test of an untimed suite starts with the longest of all: {order}")
        expect(set(order[2:4]) == {"Old.Long", "Old.New"},
               f"a new test starts with the longest of its suite: {order}")
        expect(order[4:] == ["Old.Short"], f"the shortest starts last: {order}")
        kept = dict((line.split()[0], line.split()[1:]) for line in record.read_text().splitlines()
                    if line.strip() != "---")
        for name in ("Old.New", "Fresh.One"):
            runs, cost = kept.get(name, ["0", "nan"])
            expect(runs == "1" and float(cost) < 9, f"{name}'s run replaces its guess: {kept}")

        timed = record.read_text()
        subprocess.run(["ctest", "--test-dir", str(build), "-N"], capture_output=True, check=True)
        expect(record.read_text() == timed, "a record that times every test is left as it is")

    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
