#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the ordinary
# build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
for preset in default sanitize; do
  echo "== $preset build"
  bash scripts/build.sh "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
