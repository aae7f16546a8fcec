#!/usr/bin/env python3
"""Writes the coverage report of a coverage build whose tests have run.

Merges the counts that every program of the build wrote into <build>/profiles/, reads them against
the programs of <build>/bin/ and writes, under <build>/report/:

  folders.txt   functions and lines of each folder of src/ and apps/, run and in all
  files.txt     the same for each file
  functions.txt every function: where it begins, its lines, how many times it ran, its name
  unrun.txt     the functions that never ran, by folder and file
  html/         the sources with the count of each line, from html/index.html

The instantiations of a template count as one function, at the place that defines it, and a
function that never ran is listed without the lambdas inside it, which never ran either.
"""
import argparse
import json
import os
import subprocess
import sys
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
SOURCES = ("src/", "apps/")
LLVM = "/usr/lib/llvm-19/bin"


@dataclass
class Function:
    path: str
    first: int
    last: int
    column: int
    names: list = field(default_factory=list)
    count: int = 0

    @property
    def lines(self):
        return self.last - self.first + 1


def tool(name):
    found = Path(LLVM) / name
    return str(found) if found.exists() else f"{name}-19"


def source_path(name):
    """The checkout-relative path of a source the mapping names, or None for one outside."""
    path = os.path.normpath(name)
    if os.path.isabs(path):
        try:
            path = os.path.relpath(path, ROOT)
        except ValueError:
            return None
    return path if path.startswith(SOURCES) else None


def instrumented(programs):
    """The programs that carry a coverage mapping, the test programs first."""
    found = []
    for program in sorted(programs):
        sections = subprocess.run([tool("llvm-readelf"), "-S", "-W", str(program)],
                                  capture_output=True, text=True).stdout
        if "__llvm_covmap" in sections:
            found.append(program)
    return sorted(found, key=lambda program: (not program.name.endswith("_tests"), program.name))


def merge(build):
    profiles = sorted((build / "profiles").glob("*.profraw"))
    if not profiles:
        sys.exit(f"no counts in {build / 'profiles'}: run the tests of the coverage build first")
    merged = build / "report" / "coverage.profdata"
    subprocess.run([tool("llvm-profdata"), "merge", "-sparse", "-o", str(merged),
                    *map(str, profiles)], check=True)
    return merged


def objects_arguments(programs):
    first, *others = programs
    arguments = [str(first)]
    for program in others:
        arguments += ["-object", str(program)]
    return arguments


def demangle(names):
    if not names:
        return {}
    result = subprocess.run([tool("llvm-cxxfilt")], input="\n".join(names), capture_output=True,
                            text=True, check=True)
    return dict(zip(names, result.stdout.splitlines()))


def read_functions(exported):
    """The functions of the export, one per place of definition."""
    by_place = {}
    for entry in exported["data"][0]["functions"]:
        regions = [region for region in entry["regions"] if region[5] == 0 and region[7] == 0]
        if not regions or not entry["filenames"]:
            continue
        path = source_path(entry["filenames"][0])
        if path is None:
            continue
        first, column = regions[0][0], regions[0][1]
        last = max(region[2] for region in regions)
        place = (path, first, column)
        function = by_place.setdefault(place, Function(path, first, last, column))
        function.last = max(function.last, last)
        function.count += entry["count"]
        # A static function's name begins with its file.
        function.names.append(entry["name"].rpartition(":")[2] if ".cpp:" in entry["name"]
                              else entry["name"])
    return list(by_place.values())


def outermost_unrun(functions):
    """The functions that never ran, less those that lie inside another that never ran."""
    unrun = defaultdict(list)
    for function in functions:
        if function.count == 0:
            unrun[function.path].append(function)
    kept = []
    for path, listed in unrun.items():
        listed.sort(key=lambda function: (function.first, function.column, -function.last))
        end = (0, 0)
        for function in listed:
            if (function.first, function.column) < end:
                continue
            kept.append(function)
            end = (function.last, 10**9)
    return sorted(kept, key=lambda function: (function.path, function.first))


def folder_of(path):
    return path.rpartition("/")[0]


def write_tables(report, files, functions, names):
    per_file = {}
    for entry in files:
        path = source_path(entry["filename"])
        if path is not None:
            summary = entry["summary"]
            per_file[path] = (summary["functions"]["count"], summary["functions"]["covered"],
                              summary["lines"]["count"], summary["lines"]["covered"])
    # Functions are counted as the list below counts them, lines as the compiler maps them.
    counted = defaultdict(lambda: [0, 0])
    for function in functions:
        counted[function.path][0] += 1
        counted[function.path][1] += function.count > 0
    rows = {path: (*counted[path], lines, run) for path, (_, _, lines, run) in per_file.items()}

    folders = defaultdict(lambda: [0, 0, 0, 0])
    for path, figures in rows.items():
        folder = folder_of(path)
        while folder:
            for index, figure in enumerate(figures):
                folders[folder][index] += figure
            folder = folder_of(folder)

    def table(title, entries):
        lines = [f"{'functions run':>13} {'of':>6} {'lines run':>10} {'of':>7}  {title}"]
        for name, (count, covered, line_count, lines_run) in sorted(entries):
            lines.append(f"{covered:>13} {count:>6} {lines_run:>10} {line_count:>7}  {name}")
        return "\n".join(lines) + "\n"

    (report / "folders.txt").write_text(table("folder", folders.items()))
    (report / "files.txt").write_text(table("file", rows.items()))

    listing = [f"{'ran':>10} {'lines':>6}  place  function"]
    for function in sorted(functions, key=lambda function: (function.path, function.first)):
        listing.append(f"{function.count:>10} {function.lines:>6}  {function.path}:{function.first}"
                       f"  {names.get(function.names[0], function.names[0])}")
    (report / "functions.txt").write_text("\n".join(listing) + "\n")

    unrun = ["Functions that no test ran, by folder and file: lines, place, function.", ""]
    folder = file = None
    for function in outermost_unrun(functions):
        if folder_of(function.path) != folder:
            folder = folder_of(function.path)
            unrun.append(f"{folder}/")
        if function.path != file:
            file = function.path
            unrun.append(f"  {file.rpartition('/')[2]}")
        unrun.append(f"    {function.lines:>5}  {function.path}:{function.first}"
                     f"  {names.get(function.names[0], function.names[0])}")
    (report / "unrun.txt").write_text("\n".join(unrun) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="the coverage build, such as build/coverage")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    build = options.build.resolve()
    report = build / "report"
    report.mkdir(parents=True, exist_ok=True)

    programs = instrumented(path for path in (build / "bin").iterdir()
                            if path.is_file() and os.access(path, os.X_OK))
    if not programs:
        sys.exit(f"no program with a coverage mapping in {build / 'bin'}")
    profile = merge(build)
    common = ["-instr-profile", str(profile), *objects_arguments(programs),
              "-ignore-filename-regex", r"^(/usr/|(\./)?(tests|build|bench)/)"]

    html = subprocess.Popen([tool("llvm-cov"), "show", "-format=html", "-output-dir",
                             str(report / "html"), "-show-line-counts-or-regions",
                             f"-Xdemangler={tool('llvm-cxxfilt')}", f"-num-threads={options.jobs}",
                             "-project-title=Varnex", *common], cwd=ROOT)
    exported = subprocess.run([tool("llvm-cov"), "export", "-format=text", "-skip-expansions",
                               f"-num-threads={options.jobs}", *common],
                              cwd=ROOT, capture_output=True, check=True).stdout
    data = json.loads(exported)
    functions = read_functions(data)
    names = demangle(sorted({function.names[0] for function in functions}))
    write_tables(report, data["data"][0]["files"], functions, names)
    if html.wait() != 0:
        sys.exit("llvm-cov show failed")
    print(f"The report is in {report}: folders.txt, files.txt, functions.txt, unrun.txt and "
          f"html/index.html.")


if __name__ == "__main__":
    main()
