#!/usr/bin/env bash
# Draws the golden pictures of the window anew (tests/app/golden/) and copies
# the README's one to docs/calendar.png. Look at every picture git reports as
# changed before committing it: a changed picture is a changed window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target app_tests -j "$(nproc)"
CALENDAR_WRITE_GOLDEN=1 QT_QPA_PLATFORM=offscreen build/default/tests/app/app_tests \
  --gtest_filter='FixedDays/GoldenPicture.*' >/dev/null
cp tests/app/golden/LunarNewYear2016.png docs/calendar.png
git status --short tests/app/golden docs
