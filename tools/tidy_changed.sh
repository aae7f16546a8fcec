#!/usr/bin/env bash
# Runs clang-tidy on the sources that differ from a base commit (default: the previous one).
set -euo pipefail
build=$1
base=${2:-HEAD~1}
git rev-parse -q --verify "$base" >/dev/null || base=HEAD

git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'apps/*.cpp' |
  xargs -r -n 4 -P "$(nproc)" clang-tidy-19 --quiet -p "$build"
