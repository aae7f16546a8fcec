#!/usr/bin/env python3
"""Runs the network-facing tests many times while every core is kept busy, and tells which failed.

The tests are those of standin_tests and the suites of client_tests under tests/net/ and
tests/lobby/, those of the battles played over the relay, tests/battle/flow/online_*, and those
of every source that drives clients beside a stand-in of their own (one that includes the relay
bed). Each run is one test in a process of its own, with the command, folder,
environment and time-out that ctest gives it; the runs of all rounds share a pool of --jobs at a time. Beside
them, --load busy workers a core spin until the soak ends, however it ends: each stops as soon as
the soak's process is gone, even one killed outright, and never spins longer than --most-minutes
and a minute more. No new run starts after --most-minutes. A soak that is interrupted (Ctrl-C,
SIGTERM, SIGHUP, or the end of the make or shell that started it) ends the runs under way and
tells what it saw until then.

The workers and the runs stay in the soak's session, each in a process group of its own, as ctest
keeps its tests. A scheduler that shares the processor between sessions before it shares it
between processes (Linux does so for the sessions of terminals) then gives the soak as a whole the
share of one program beside other work, such as a CI run in another terminal; a session for each
worker would give each of them as much as that whole CI run.

Prints how many runs it made in how long, each test that failed at least once with its count and
the time of its slowest pass (a run that timed out near that time may only have been slow), and
keeps the output of its first failure in BUILD/soak/. Exits 1 if any failed, 2 if interrupted.
"""

import argparse
import concurrent.futures
import json
import os
import re
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CLIENT_SOURCES = ["tests/net/**/*.cpp", "tests/lobby/**/*.cpp", "tests/battle/flow/online_*.cpp"]
# A source that includes it speaks to a stand-in over its sockets from several clients.
STANDIN_BED = '#include "support/battle/relay_bed.h"'

TEST_MACRO = re.compile(r"^\s*(?:TYPED_)?TEST(?:_F|_P)?\(\s*(\w+)\s*,", re.MULTILINE)
# ctest's own time-out for a test that names none, where the test preset gives none either.
DEFAULT_TIMEOUT = 1500


def client_suites():
    sources = {source for pattern in CLIENT_SOURCES for source in ROOT.glob(pattern)}
    sources.update(source for source in ROOT.glob("tests/**/*.cpp")
                   if STANDIN_BED in source.read_text(errors="replace"))
    suites = set()
    for source in sources:
        suites.update(TEST_MACRO.findall(source.read_text(errors="replace")))
    return suites


def suite_of(name):
    # "Prefix/Suite.Case/3" names a value-parameterized case of Suite.
    return name.split(".", 1)[0].split("/")[-1]


def preset_timeout(build):
    """The time-out of the test preset named as the build folder, as `make test` runs it."""
    presets = {p["name"]: p for p in
               json.loads((ROOT / "CMakePresets.json").read_text()).get("testPresets", [])}
    preset = presets.get(build.name)
    while preset:
        timeout = preset.get("execution", {}).get("timeout")
        if timeout is not None:
            return float(timeout)
        preset = presets.get(preset.get("inherits", ""))
    return DEFAULT_TIMEOUT


def chosen_tests(build, pattern):
    listing = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    suites = client_suites()
    timeout = preset_timeout(build)
    chosen = []
    for test in json.loads(listing)["tests"]:
        command = test.get("command")
        if not command:
            continue
        program = Path(command[0]).name
        if program == "standin_tests" or (program == "client_tests"
                                          and suite_of(test["name"]) in suites):
            if pattern and not re.search(pattern, test["name"]):
                continue
            properties = {p["name"]: p["value"] for p in test.get("properties", [])}
            chosen.append({"name": test["name"], "command": command,
                           "cwd": properties.get("WORKING_DIRECTORY", str(build)),
                           "environment": properties.get("ENVIRONMENT", []),
                           "timeout": float(properties.get("TIMEOUT", timeout))})
    return chosen


# A busy worker: it spins until its time is up or the soak that started it is gone, which it
# notices within a few milliseconds, as it is then another process's child.
SPIN = """
import os, sys, time
parent, end = int(sys.argv[1]), time.monotonic() + float(sys.argv[2])
while os.getppid() == parent and time.monotonic() < end:
    for _ in range(20000):
        pass
"""


def start_load(workers, seconds):
    spin = [sys.executable, "-c", SPIN, str(os.getpid()), str(seconds)]
    return [subprocess.Popen(spin, stdin=subprocess.DEVNULL, process_group=0)
            for _ in range(workers)]


def stop_load(load):
    for worker in load:
        if worker.poll() is None:
            os.killpg(worker.pid, signal.SIGKILL)
    for worker in load:
        worker.wait()


# The runs under way, so that a soak that is stopped ends them.
running = set()
running_lock = threading.Lock()
stopping = threading.Event()


def run_once(test):
    environment = dict(os.environ)
    for setting in test["environment"]:
        key, _, value = setting.partition("=")
        environment[key] = value
    started = time.monotonic()
    with running_lock:
        if stopping.is_set():
            return True, b"", 0
        process = subprocess.Popen(test["command"], cwd=test["cwd"], env=environment,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, process_group=0)
        running.add(process)
    try:
        output, _ = process.communicate(timeout=test["timeout"])
        passed = process.returncode == 0
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        output, _ = process.communicate()
        passed = False
        output += f"\n*** timed out after {test['timeout']} s\n".encode()
    finally:
        with running_lock:
            running.discard(process)
    return passed, output, time.monotonic() - started


def stop_runs():
    with running_lock:
        stopping.set()
        for process in running:
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="the build folder, such as build/dev")
    parser.add_argument("--rounds", type=int, default=30)
    # The cores that this process may run on: under `taskset` fewer than the machine has.
    cores = len(os.sched_getaffinity(0))
    parser.add_argument("--jobs", type=int, default=cores)
    parser.add_argument("--load", type=int, default=2, help="busy workers a core")
    parser.add_argument("--most-minutes", type=float, default=120)
    parser.add_argument("--regex", help="only the tests whose names this matches")
    arguments = parser.parse_args()

    build = arguments.build.resolve()
    tests = chosen_tests(build, arguments.regex)
    if not tests:
        sys.exit("soak: no test chosen; is the build there?")
    logs = build / "soak"
    logs.mkdir(exist_ok=True)
    for old in logs.glob("*.log"):
        old.unlink()

    seconds = arguments.most_minutes * 60
    print(f"soak: {arguments.rounds} rounds of {len(tests)} tests, {arguments.jobs} at a time, "
          f"beside {arguments.load} busy workers on each of {cores} cores", flush=True)
    failures = {}
    runs = {}
    # The longest that a test took to pass, to tell a time-out from a pass that the load made slow.
    slowest = {}
    lock = threading.Lock()
    started = time.monotonic()
    deadline = started + seconds
    parent = os.getppid()
    load = start_load(arguments.load * cores, seconds + 60)
    interrupted = False

    def interrupt(number, _):
        raise KeyboardInterrupt(signal.Signals(number).name)

    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, interrupt)
    try:
        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            def one(round_number, test):
                if time.monotonic() > deadline or stopping.is_set():
                    return
                passed, output, took = run_once(test)
                with lock:
                    if stopping.is_set():
                        return
                    runs[test["name"]] = runs.get(test["name"], 0) + 1
                    if passed:
                        slowest[test["name"]] = max(slowest.get(test["name"], 0), took)
                        return
                    failures[test["name"]] = failures.get(test["name"], 0) + 1
                    log = logs / (re.sub(r"[^\w.-]", "_", test["name"]) + ".log")
                    if not log.exists():
                        try:
                            log.write_bytes(output)
                        except OSError as error:
                            # Such as a full disk: the failure still counts, and the soak goes on.
                            print(f"  cannot keep the output of {test['name']}: {error}",
                                  flush=True)
                    print(f"  round {round_number + 1}: {test['name']} failed after {took:.1f} s",
                          flush=True)

            work = [pool.submit(one, round_number, test)
                    for round_number in range(arguments.rounds) for test in tests]
            try:
                pending = set(work)
                while pending:
                    done, pending = concurrent.futures.wait(
                        pending, timeout=1, return_when=concurrent.futures.FIRST_COMPLETED)
                    for future in done:
                        future.result()
                    finished = len(work) - len(pending)
                    if done and finished // len(tests) > (finished - len(done)) // len(tests):
                        print(f"  {finished // len(tests)} rounds' worth done after "
                              f"{(time.monotonic() - started) / 60:.1f} min", flush=True)
                    # Started by make or a terminal that has gone, such as one that was killed.
                    if os.getppid() != parent:
                        raise KeyboardInterrupt("the end of the process that started it")
            finally:
                # Before the pool waits for its work: what has not started does not, and what
                # runs is ended.
                stop_runs()
    except KeyboardInterrupt as stop:
        interrupted = True
        print(f"soak: stopped by {stop or 'an interrupt'}", flush=True)
    finally:
        stop_runs()
        stop_load(load)

    total = sum(runs.values())
    failed = sum(failures.values())
    fewest = min((runs.get(test["name"], 0) for test in tests), default=0)
    print(f"soak: {total} runs of {len(tests)} tests in {(time.monotonic() - started) / 60:.1f} "
          f"min, every test at least {fewest} times")
    for name in sorted(failures):
        passes = f"; its slowest pass took {slowest[name]:.1f} s" if name in slowest else ""
        print(f"{name}: failed {failures[name]} of {runs[name]}{passes}")
    print(f"soak: {len(failures)} tests failed at least once" if failures
          else "soak: no test failed")
    print(f"{total - failed} passed, {failed} failed")
    sys.exit(2 if interrupted else 1 if failures else 0)


if __name__ == "__main__":
    main()
