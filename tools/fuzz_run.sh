#!/bin/sh
# Runs a libFuzzer target and prints only its summary: how it started, its last line with the runs
# and the coverage, its final stats and any finding. Exits as the target does.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" >"$log" 2>&1
status=$?
grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|RELOAD)[[:space:]]|# Uses: |recommended dictionary' "$log"
exit $status
