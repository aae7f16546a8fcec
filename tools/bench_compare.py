#!/usr/bin/env python3
"""Puts the benchmarks of another commit beside those of this checkout, on the machine at hand.

Usage: bench_compare.py --base COMMIT [--rounds N] [--jobs N] [--worktree DIR]

Builds the optimised tree of this checkout (build/release, as `make bench` does) and that of the
base commit, in a worktree of its own outside the checkout (by default under the user's cache
folder, one for each checkout, reused from one comparison to the next), so that both share the compile cache. Then runs
each benchmark program of both trees by turns, --rounds times, the two trees' order swapped from
one round to the next, and prints for each figure the median of either tree's runs, the ratio of
this checkout's to the base's (above 1 is slower, or larger) and every run's value.

Times on a shared machine rise with the others' load; run it pinned (`taskset -c 2-7 make
bench-compare BASE=...`) and give the load with the figures. Exits 1 if a build or a run fails.
"""

import argparse
import hashlib
import json
import os
import re
import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The benchmark programs, as bench/bench.cmake declares them.
BENCHMARK = re.compile(r"^varnex_benchmark\((\w+)", re.MULTILINE)
MINIMUM_ROUNDS = 3


def run(command, **options):
    print("+", " ".join(str(part) for part in command), flush=True)
    subprocess.run(command, check=True, **options)


def git(*arguments, cwd=ROOT):
    return subprocess.run(["git", *arguments], cwd=cwd, check=True, stdout=subprocess.PIPE,
                          text=True).stdout.strip()


def default_worktree():
    """One for each checkout, so that two checkouts' comparisons never share a base tree."""
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    checkout = hashlib.sha256(str(ROOT).encode()).hexdigest()[:8]
    return cache / "varnex" / "bench-base" / f"{ROOT.name}-{checkout}"


def checkout_base(worktree, commit):
    """The base commit in its own worktree, made or moved there."""
    if (worktree / ".git").exists():
        run(["git", "-C", worktree, "checkout", "--quiet", "--force", "--detach", commit])
    else:
        worktree.parent.mkdir(parents=True, exist_ok=True)
        run(["git", "-C", ROOT, "worktree", "add", "--force", "--detach", worktree, commit])


def benchmarks_of(tree):
    return BENCHMARK.findall((tree / "bench" / "bench.cmake").read_text())


def build(tree, jobs):
    build_dir = tree / "build" / "release"
    if not (build_dir / "build.ninja").exists():
        run(["cmake", "--preset", "release"], cwd=tree, stdout=subprocess.DEVNULL)
    run(["cmake", "--build", build_dir, "-j", str(jobs), "--target", *benchmarks_of(tree)])
    return build_dir / "bin"


def forget_cached_content(program):
    """Drops the tree's packed content from the page cache before a run. A file that was written in
    one piece may be cached in large blocks, each mapped and counted resident whole once a page of
    it is read, so that the same bundle reads some 25 MB more of peak memory just after a build
    than read afresh; older benchmarks do not drop it themselves."""
    for file in (program.parent.parent / "content").rglob("*"):
        if file.is_file():
            descriptor = os.open(file, os.O_RDONLY)
            try:
                os.posix_fadvise(descriptor, 0, 0, os.POSIX_FADV_DONTNEED)
            finally:
                os.close(descriptor)


def figures_of(program):
    """The figures of one run: the object of JSON on the last line of its output."""
    forget_cached_content(program)
    output = subprocess.run([program], check=True, stdout=subprocess.PIPE, text=True).stdout
    return json.loads(output.splitlines()[-1])


def load():
    return " ".join(Path("/proc/loadavg").read_text().split()[:3])


def measure(trees, programs, rounds):
    """For each tree, each figure's values, one a run, in the order of the runs."""
    values = {name: {} for name in trees}
    for number in range(rounds):
        order = list(trees) if number % 2 == 0 else list(reversed(trees))
        for program in programs:
            for name in order:
                path = trees[name] / program
                if not path.exists():
                    continue
                print(f"round {number + 1}/{rounds}: {name} {program} (load {load()})", flush=True)
                for key, value in figures_of(path).items():
                    values[name].setdefault(key, []).append(value)
    return values


def ratio(head, base):
    if base == 0:
        return "-" if head == 0 else "inf"
    return f"{head / base:.2f}"


def table(values):
    base, head = values["base"], values["head"]
    keys = list(head) + [key for key in base if key not in head]
    lines = [f"{'figure':<24}{'base':>10}{'head':>10}{'ratio':>8}  runs (base | head)"]
    for key in keys:
        base_runs, head_runs = base.get(key, []), head.get(key, [])
        base_median = statistics.median(base_runs) if base_runs else None
        head_median = statistics.median(head_runs) if head_runs else None
        cells = [f"{value:>10.3f}" if value is not None else f"{'-':>10}"
                 for value in (base_median, head_median)]
        both = base_median is not None and head_median is not None
        shown = ratio(head_median, base_median) if both else "-"
        runs = " ".join(f"{value:.3f}" for value in base_runs) + " | " + " ".join(
            f"{value:.3f}" for value in head_runs)
        lines.append(f"{key:<24}{cells[0]}{cells[1]}{shown:>8}  {runs}")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--base", required=True, help="the commit to compare with")
    parser.add_argument("--rounds", type=int, default=MINIMUM_ROUNDS)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--worktree", type=Path, default=default_worktree(),
                        help="where the base is checked out and built")
    options = parser.parse_args()
    if options.rounds < MINIMUM_ROUNDS:
        parser.error(f"--rounds must be at least {MINIMUM_ROUNDS}: a median of fewer says little")
    worktree = options.worktree.resolve()
    if worktree == ROOT or ROOT in worktree.parents:
        parser.error("the base's worktree must lie outside this checkout")

    base_commit = git("rev-parse", "--verify", options.base + "^{commit}")
    head_commit = git("rev-parse", "HEAD")
    dirty = " and changes not committed" if git("status", "--porcelain", "--untracked-files=no") else ""
    checkout_base(worktree, base_commit)
    trees = {"base": build(worktree, options.jobs), "head": build(ROOT, options.jobs)}
    programs = benchmarks_of(ROOT)
    programs += [program for program in benchmarks_of(worktree) if program not in programs]

    print(f"base {base_commit[:8]}, head {head_commit[:8]}{dirty}; {os.cpu_count()} processors, "
          f"{len(os.sched_getaffinity(0))} of them ours; load {load()} at the start")
    values = measure(trees, programs, options.rounds)
    print(f"load {load()} at the end; medians of {options.rounds} runs each")
    print(table(values))


if __name__ == "__main__":
    try:
        main()
    except subprocess.CalledProcessError as error:
        sys.exit(f"failed: {error}")
