#!/usr/bin/env bash
# Without a display the program ends with status 1, whatever its command line
# and Qt's settings ask of Qt. Its own line comes last, once and whole; where
# Qt gave a line for its platform's failure, that line comes just before it,
# and nothing else is written: no debug lines, no unrelated warnings, nothing
# that the libraries under Qt write themselves. Each case runs with
# XDG_RUNTIME_DIR unset, which Qt and libwayland complain of, and set.
#
# With a display, a message that Qt makes fatal is written before Qt ends
# the process, as a bare Qt program writes it.
#   no_display_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "no display test: $*" >&2; exit 1; }

free_display() {  # free_display FROM: a display number nobody serves, no lock file and no socket
    local display
    for display in $(seq "$1" $(($1 + 99))); do
        if [ ! -e "/tmp/.X$display-lock" ] && [ ! -e "/tmp/.X11-unix/X$display" ]; then
            echo "$display"
            return
        fi
    done
    fail "no free display number from $1"
}

# An X server that lets in only those who know its cookie.
start_xvfb() {
    export XAUTHORITY="$work/Xauthority"
    : >"$XAUTHORITY"
    local display
    display=$(free_display 200)
    xauth -q -f "$XAUTHORITY" add ":$display" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    : >"$work/ready"
    Xvfb ":$display" -auth "$XAUTHORITY" -nolisten tcp -screen 0 640x480x24 -displayfd 3 \
        3>"$work/ready" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 300); do
        [ -s "$work/ready" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb on :$display ended: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/ready" ] || fail "Xvfb on :$display did not start"
    served=":$display"
}

# run RUNTIME SETTING... [-- ARGUMENT...]: the program with only the given
# settings of Qt's and none of a display, XDG_RUNTIME_DIR unset or set as
# RUNTIME says; its status in $status, what it wrote in $work/out and $work/err.
run() {
    local runtime=$1
    shift
    local environment=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY -u XDG_SESSION_TYPE
        -u QT_FATAL_WARNINGS -u QT_FATAL_CRITICALS -u QT_LOGGING_RULES -u QT_DEBUG_PLUGINS
        -u QT_MESSAGE_PATTERN -u XDG_RUNTIME_DIR)
    [ "$runtime" = set ] && environment+=("XDG_RUNTIME_DIR=$work/runtime")
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        environment+=("$1")
        shift
    done
    [ "${1:-}" = "--" ] && shift
    status=0
    # In a shell of its own, which reports an abort to nobody.
    (timeout 60 "${environment[@]}" "$program" "$@" >"$work/out" 2>"$work/err"; exit $?) 2>/dev/null || status=$?
}

program_line="lunar-calendar needs a graphical display to show its window: "

# expect_no_display CASE QT-LINE PROGRAM-REASON SETTING... [-- ARGUMENT...]
# QT-LINE: an extended regular expression for the one line Qt gives before
# the program's, or "" where none comes; PROGRAM-REASON: one for the rest of
# the program's line, whole.
expect_no_display() {
    local case=$1 qt_line=$2 reason=$3
    shift 3
    local runtime said lines
    for runtime in unset set; do
        run "$runtime" "$@"
        said=$(cat "$work/err")
        local where="$case, XDG_RUNTIME_DIR $runtime"
        [ "$status" -eq 1 ] || fail "$where: status $status, not 1; it said: $said"
        [ ! -s "$work/out" ] || fail "$where: wrote to standard output"
        [ "$(grep -c "needs a graphical display" "$work/err")" -eq 1 ] || fail "$where: not once: $said"
        tail -n 1 "$work/err" | grep -Eqx "$program_line($reason)" ||
            fail "$where: the last line is not the program's whole line ending \"$reason\": $said"
        lines=$(wc -l <"$work/err")
        if [ -z "$qt_line" ]; then
            [ "$lines" -eq 1 ] || fail "$where: $lines lines, not the program's alone: $said"
        else
            [ "$lines" -eq 2 ] || fail "$where: $lines lines, not Qt's and the program's: $said"
            head -n 1 "$work/err" | grep -Eqx "$qt_line" || fail "$where: Qt's line is not \"$qt_line\": $said"
        fi
    done
}

mkdir -m 700 "$work/runtime"
unused=":$(free_display 900)"
start_xvfb

# DisplayCheck's cases, before Qt starts.
expect_no_display "DISPLAY unset" "" "DISPLAY is not set"
expect_no_display "DISPLAY unreachable" "" "cannot connect to the X display $unused" "DISPLAY=$unused"
expect_no_display "a platform asked for on the command line" "" "DISPLAY is not set" -- -platform offscreen
expect_no_display "an X server that refuses the connection" "" \
    "the X display $served refused the connection \(.+\)" "DISPLAY=$served" XAUTHORITY=/nonexistent

# Where Qt's settings choose the platform.
xcb_line="qt\.qpa\.xcb: could not connect to display ?"
none_started="Qt could not start on any of its platforms"
expect_no_display "QT_QPA_PLATFORM=xcb" "$xcb_line" "$none_started" QT_QPA_PLATFORM=xcb
expect_no_display "QT_QPA_PLATFORM=xcb, DISPLAY unreachable" "qt\.qpa\.xcb: could not connect to display $unused" \
    "$none_started" QT_QPA_PLATFORM=xcb "DISPLAY=$unused"
expect_no_display "QT_DEBUG_PLUGINS=1" "$xcb_line" "$none_started" QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=xcb
expect_no_display "every debug category on" "$xcb_line" "$none_started" \
    "QT_LOGGING_RULES=*.debug=true" QT_QPA_PLATFORM=xcb
expect_no_display "QT_FATAL_WARNINGS=1" "$xcb_line" "$none_started" QT_FATAL_WARNINGS=1 QT_QPA_PLATFORM=xcb
expect_no_display "QT_QPA_PLATFORM=eglfs" "Could not find DRM device!" "Qt's platform eglfs could not start" \
    QT_QPA_PLATFORM=eglfs
expect_no_display "QT_QPA_PLATFORM=linuxfb, which starts with no screen" "" "Qt's platform linuxfb has no screen" \
    QT_QPA_PLATFORM=linuxfb
# Qt's line depends on whether its Wayland plugin is installed; without a
# compositor, libwayland writes a line of its own when XDG_RUNTIME_DIR is unset.
wayland_line='qt\.qpa\.plugin: Could not find the Qt platform plugin "wayland" in ".*"|Failed to create wl_display \(.+\)'
expect_no_display "WAYLAND_DISPLAY without a compositor" "$wayland_line" "$none_started" WAYLAND_DISPLAY=wayland-9
expect_no_display "QT_QPA_PLATFORM=wayland" "$wayland_line" "$none_started" QT_QPA_PLATFORM=wayland

# With a display: Qt warns of XDG_RUNTIME_DIR as it starts, and
# QT_FATAL_WARNINGS makes the warning fatal.
run unset "DISPLAY=$served" "XAUTHORITY=$XAUTHORITY" QT_FATAL_WARNINGS=1
said=$(cat "$work/err")
[ "$status" -eq 134 ] || fail "QT_FATAL_WARNINGS=1 with a display: status $status, not Qt's abort; it said: $said"
tail -n 1 "$work/err" | grep -Eqx "QStandardPaths: XDG_RUNTIME_DIR not set, .*" ||
    fail "QT_FATAL_WARNINGS=1 with a display: the warning Qt aborts on is not last: $said"
! grep -q "needs a graphical display" "$work/err" ||
    fail "QT_FATAL_WARNINGS=1 with a display: said it needs one: $said"
echo "no display test: passed"
