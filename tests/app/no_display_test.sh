#!/usr/bin/env bash
# Without a display the program says so on one line of standard error and
# ends with status 1, whatever its command line and Qt's settings ask of Qt.
# Where Qt chose the platform, one line of Qt's own reasons may come first.
#   no_display_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "no display test: $*" >&2; exit 1; }

# A display number nobody serves: no lock file and no socket.
unused_display() {
    local display
    for display in $(seq 900 999); do
        if [ ! -e "/tmp/.X$display-lock" ] && [ ! -e "/tmp/.X11-unix/X$display" ]; then
            echo ":$display"
            return
        fi
    done
    fail "no unused display number"
}

# expect_refusal CASE MOST-LINES SETTINGS [-- ARGUMENTS...]
# SETTINGS are NAME=VALUE words set over an environment without a display.
expect_refusal() {
    local case=$1 most=$2 settings=$3
    shift 3
    [ "${1:-}" = "--" ] && shift
    local environment=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY)
    local setting
    for setting in $settings; do environment+=("$setting"); done
    local status=0
    timeout 60 "${environment[@]}" "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    local said
    said=$(cat "$work/err")
    [ "$status" -eq 1 ] || fail "$case: status $status, not 1; it said: $said"
    [ ! -s "$work/out" ] || fail "$case: wrote to standard output"
    local lines
    lines=$(wc -l <"$work/err")
    [ "$lines" -ge 1 ] && [ "$lines" -le "$most" ] || fail "$case: $lines lines, not 1 to $most: $said"
    tail -n 1 "$work/err" | grep -q "needs a graphical display" || fail "$case: unclear last line: $said"
    [ "$(grep -c "needs a graphical display" "$work/err")" -eq 1 ] || fail "$case: said it twice: $said"
}

unused=$(unused_display)
expect_refusal "DISPLAY unset" 1 ""
expect_refusal "DISPLAY unreachable" 1 "DISPLAY=$unused"
expect_refusal "a platform asked for on the command line" 1 "" -- -platform offscreen
expect_refusal "QT_QPA_PLATFORM=xcb" 2 "QT_QPA_PLATFORM=xcb"
expect_refusal "QT_QPA_PLATFORM=xcb, DISPLAY unreachable" 2 "QT_QPA_PLATFORM=xcb DISPLAY=$unused"
expect_refusal "WAYLAND_DISPLAY without a compositor" 2 "WAYLAND_DISPLAY=wayland-9"
expect_refusal "QT_QPA_PLATFORM=wayland" 2 "QT_QPA_PLATFORM=wayland"
echo "no display test: passed"
