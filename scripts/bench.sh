#!/usr/bin/env bash
# Builds the ordinary preset and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
for bench in build/default/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench"
done
