#!/usr/bin/env bash
# Without a display the program says so on one line of standard error and
# ends with status 1, whatever its command line asks of Qt.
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

expect_refusal() {  # expect_refusal CASE DISPLAY-OR-EMPTY ARGUMENTS...
    local case=$1 display=$2
    shift 2
    local environment=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY)
    [ -n "$display" ] && environment+=(DISPLAY="$display")
    local status=0
    timeout 60 "${environment[@]}" "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$case: status $status, not 1; it said: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$case: wrote to standard output"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$case: not one line: $(cat "$work/err")"
    grep -q "needs a graphical display" "$work/err" || fail "$case: unclear message: $(cat "$work/err")"
}

expect_refusal "DISPLAY unset" ""
expect_refusal "DISPLAY unreachable" "$(unused_display)"
expect_refusal "a platform asked for on the command line" "" -platform offscreen
echo "no display test: passed"
