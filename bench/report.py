#!/usr/bin/env python3
"""Usage: report.py OUTPUT.json PROGRAM...  Runs the benchmarks and tabulates their figures."""
import json
import subprocess
import sys
from pathlib import Path

# The most that each figure should be.
TARGETS = {
    "battle_frame_ms": 0.5,
    "battle_frame_p99_ms": 1.0,
    "battle_draw_ms": 16,
    "battle_draw_calls": 100,
    "battle_rss_mb": 150,
    "rss_growth_percent": 1,
    "warm_start_cpu_s": 0.5,
    "home_frame_ms": 0.5,
    "list_frame_ms": 0.5,
    "lobby_frame_ms": 2.0,
    "codec_vs_stock": 0.8,
    "cipher_vs_openssl": 1.0,
}


def figures_of(program):
    output = subprocess.run([program], check=True, stdout=subprocess.PIPE, text=True).stdout
    return json.loads(output.splitlines()[-1])


def main(output, *programs):
    figures = {key: value for program in programs for key, value in figures_of(program).items()}
    print(f"{'figure':<28}{'value':>10}{'target':>10}")
    for key, value in figures.items():
        target = TARGETS.get(key, "")
        print(f"{key:<28}{value:>10.2f}{target:>10}{'  missed' if target and value > target else ''}")
    Path(output).write_text(json.dumps(figures, indent=2) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
