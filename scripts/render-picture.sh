#!/usr/bin/env bash
# Renders docs/calendar.png, the README's picture: the calendar frame drawn
# offscreen for 8 February 2016, the same pixels on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target calendar_screenshot -j "$(nproc)"
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/default/calendar/calendar_screenshot docs/calendar.png
echo "wrote docs/calendar.png"
