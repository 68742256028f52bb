#!/usr/bin/env bash
# Installs what is missing, builds, and opens the calendar.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
exec build/default/app/lunar-calendar
