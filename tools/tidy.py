#!/usr/bin/env python3
"""Runs clang-tidy on every C++ source of src/, apps/, tests/ and bench/ that the build compiles.

A source that the build has not compiled, such as a benchmark outside the optimised build or a
fuzz target outside `make fuzz`, is left out: its flags need files that only that build makes.

A source is passed over when clang-tidy found nothing in it before with the same text of the
source and of every header that it includes (as the build last recorded them), the same flags, the
same checks and the same clang-tidy. So each run looks again at every source that a change since can
touch, a header's change at every source that includes it, and at no other; what was found is looked
at again on every run until it is mended. Each source found clean is recorded under a key made of
the content of all that (paths are named from the checkout, the build and the cache folder, so that
the key holds in every checkout of every machine), in two places: the cache folder ($XDG_CACHE_HOME,
else ~/.cache, then varnex/tidy/), which serves every checkout of the machine, and, with --record,
the committed list config/tidy_clean.txt, which a fresh clone trusts as it stands: an entry whose
source or header has changed since it was written simply matches nothing.

    tools/tidy.py build/dev [--jobs 8] [--record]
"""
import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
FOLDERS = ("src/", "apps/", "tests/", "bench/")
TIDY = "clang-tidy-19"
# A record of a clean source that no run has met for so long is dropped.
KEPT_DAYS = 30
# The committed list of the keys of sources found clean, one "key source" a line.
RECORD = ROOT / "config" / "tidy_clean.txt"


def varnex_cache():
    """The cache folder that the build and this tool share (cmake/toolchain.cmake names it too)."""
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return Path(os.path.normpath(base)) / "varnex"


def cache_folder():
    return varnex_cache() / "tidy"


def read_record():
    if not RECORD.is_file():
        return set()
    return {line.split()[0] for line in RECORD.read_text().splitlines() if line.strip()}


def write_record(clean):
    RECORD.write_text("".join(f"{key} {source}\n" for source, key in sorted(clean.items())))


def read_deps(build):
    """The files that each object's compile read, as the build last recorded them."""
    deps = {}
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True,
                             text=True, check=True).stdout
    current = None
    for line in listing.splitlines():
        if line.startswith("    "):
            if current is not None:
                current.append(line.strip())
        elif ": #deps" in line:
            target, _, state = line.partition(": #deps")
            current = [] if "(VALID)" in state else None
            if current is not None:
                deps[target] = current
    return deps


def bases(build):
    """The folders whose paths differ between checkouts and machines, the innermost first."""
    named = ((build, "<build>"), (ROOT, "<root>"), (varnex_cache(), "<cache>"))
    return sorted(named, key=lambda entry: -len(str(entry[0])))


class Fingerprints:
    """The hash of each file's text, read once, under a name that holds in every checkout."""

    def __init__(self, build):
        self.build = build.resolve()
        self.bases = bases(self.build)
        self.seen = {}
        self.named = {}

    def name(self, path):
        path = Path(os.path.normpath(self.build / path))
        for base, label in self.bases:
            if path.is_relative_to(base):
                return f"{label}/{path.relative_to(base)}"
        return str(path)

    def of(self, path):
        if path in self.named:
            return self.named[path]
        name = self.name(path)
        if name not in self.seen:
            full = Path(os.path.normpath(self.build / path))
            try:
                self.seen[name] = hashlib.sha256(full.read_bytes()).hexdigest()
            except OSError:
                self.seen[name] = "missing"
        self.named[path] = (name, self.seen[name])
        return self.named[path]


def normalised(words, build):
    """The words of a command with those folders named, each only where a whole path of it
    stands, so that a checkout at /a/b leaves a cache folder at /a/bc as it is."""
    patterns = [(re.compile(re.escape(str(base)) + r"(?=[/=:]|$)"), label)
                for base, label in bases(build)]
    result = []
    for word in words:
        for pattern, label in patterns:
            word = pattern.sub(label, word)
        result.append(word)
    return result


def object_of(words):
    return words[words.index("-o") + 1] if "-o" in words else None


def keys(build, header_filter):
    """Each source that the build compiled, with the key of what clang-tidy would read."""
    entries = json.load(open(build / "compile_commands.json"))
    deps = read_deps(build)
    prints = Fingerprints(build)
    common = hashlib.sha256()
    common.update(subprocess.run([TIDY, "--version"], capture_output=True, text=True).stdout.encode())
    common.update((ROOT / ".clang-tidy").read_bytes())
    # The filter holds the checkout's path as a pattern, escaped wherever the path holds a
    # character that a pattern reads otherwise ('-', '.', '+' ...).
    common.update(header_filter.replace(re.escape(str(ROOT)), "<root>").encode())

    commands = {}
    for entry in entries:
        source = os.path.relpath(entry["file"], ROOT)
        if source.startswith(FOLDERS) and (ROOT / source).is_file():
            commands.setdefault(source, []).append(entry["command"])
    # A source that several targets compile has one command for each, and what the build made of
    # any of them lists the headers: they differ in flags only.
    result = {}
    for source, lines in sorted(commands.items()):
        key = common.copy()
        read = None
        for command in lines:
            words = shlex.split(command)
            key.update("\0".join(normalised(words, build)).encode())
            read = read or deps.get(object_of(words) or "")
        if read is None:
            continue
        for name, digest in sorted({prints.of(path) for path in [*read, str(ROOT / source)]}):
            key.update(f"{name}\0{digest}\0".encode())
        result[source] = key.hexdigest()
    return result


def tidy(build, source, header_filter):
    run = subprocess.run([TIDY, "--quiet", "-p", str(build), f"--header-filter={header_filter}",
                          source], cwd=ROOT, capture_output=True, text=True)
    found = [line for line in (run.stdout + run.stderr).splitlines()
             if not line.endswith(" warnings generated.") and not line.endswith(" warning generated.")
             and not line.startswith("Suppressed ") and "-header-filter" not in line
             and "-system-headers" not in line and line.strip()]
    return run.returncode == 0 and not found, "\n".join(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="a configured and built preset, such as build/dev")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--record", action="store_true",
                        help=f"write the keys of the sources found clean to {RECORD.relative_to(ROOT)}")
    options = parser.parse_args()
    build = options.build.resolve()
    header_filter = f"^{re.escape(str(ROOT))}/(src|apps|tests|bench)/"
    records = cache_folder()
    records.mkdir(parents=True, exist_ok=True)

    started = time.monotonic()
    sources = keys(build, header_filter)
    committed = read_record()
    todo = []
    for source, key in sources.items():
        record = records / key
        if record.exists() or key in committed:
            record.touch()
        else:
            todo.append((source, record))
    print(f"clang-tidy: {len(sources)} sources, {len(todo)} to look at, "
          f"{len(sources) - len(todo)} found clean before as they stand", flush=True)

    failed = []
    with ThreadPoolExecutor(options.jobs) as pool:
        runs = {pool.submit(tidy, build, source, header_filter): (source, record)
                for source, record in todo}
        for future, (source, record) in runs.items():
            clean, found = future.result()
            if clean:
                record.touch()
            else:
                failed.append(source)
                print(f"{source}:\n{found}\n", flush=True)

    cutoff = time.time() - KEPT_DAYS * 86400
    for record in records.iterdir():
        if record.stat().st_mtime < cutoff:
            record.unlink(missing_ok=True)
    if options.record:
        found = set(failed)
        write_record({source: key for source, key in sources.items() if source not in found})
    print(f"clang-tidy: {len(failed)} of {len(todo)} sources with findings, "
          f"in {time.monotonic() - started:.0f} s")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
