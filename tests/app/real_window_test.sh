#!/usr/bin/env bash
# Starts the built program in a real X window on a private Xvfb display and
# uses it as a person would: picks a day, confirms, finds the message box in
# the middle of the screen, dismisses it with Return, confirms with Return,
# cancels. The program must then end by itself with status 0. Its outer size
# is 935 x 517, with or without a window manager drawing a frame around it,
# and the command line given to it changes nothing.
#   real_window_test.sh PROGRAM [--window-manager | --terminate] [--name NAME TITLE] [--hold-keys]
# --window-manager  openbox frames the windows.
# --terminate       the server ends with its last client, and the program is
#                   its first: nothing else connects before the program has.
# --name NAME TITLE the program is started under the file name NAME, and its
#                   message box must be titled TITLE. Without it the program
#                   keeps its own name, and the box takes that as its title.
# --hold-keys       with the server's key repeat made fast, Return, keypad Enter
#                   and Space are each held down on "確 定" several times, and
#                   the program is ended by Return held down on "取 消".
set -euo pipefail

program=$(readlink -f "$1")
shift
with_window_manager=
terminate=
hold_keys=
name=$(basename "$program")
title=$name  # the message box's title: the program sets none of its own
while [ $# -gt 0 ]; do
    case $1 in
        --window-manager) with_window_manager=yes ;;
        --terminate) terminate=yes ;;
        --hold-keys) hold_keys=yes ;;
        --name)
            [ $# -ge 3 ] || { echo "real window test: --name needs NAME and TITLE" >&2; exit 2; }
            name=$2 title=$3
            shift 2
            ;;
        *) echo "real window test: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
if [ -n "$with_window_manager" ] && [ -n "$terminate" ]; then
    echo "real window test: with --terminate the program is the first client, before any window manager" >&2
    exit 2
fi
# xdotool takes names as extended regular expressions.
title_pattern="^$(printf '%s' "$title" | sed 's/[][\\.*^$?+(){}|]/\\&/g')\$"

# Window-relative positions: the calendar stands at (224, 14) in the window.
day_cell=(259 245)        # cell 15, the first of the third row: a day in every month
confirm_button=(571 39)   # "確 定"
cancel_button=(571 81)    # "取 消"

# The sanitizer build starts and ends slowly.
start_seconds=90
step_seconds=30

work=$(mktemp -d)
xvfb_pid=
wm_pid=
program_pid=

cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "real window test: $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "--- program output" >&2
        cat "$work/program.log" >&2
    fi
    exit 1
}

# A child that has ended stays a zombie until waited for; that counts as ended.
running() {
    [ -r "/proc/$1/stat" ] || return 1
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" | cut -d' ' -f1)
    [ "$state" != Z ]
}

# wait_until SECONDS COMMAND...: polls until the command succeeds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Xvfb writes its display number once it takes connections.
xvfb_ready_or_gone() { [ -s "$work/ready" ] || ! running "$xvfb_pid"; }

# Starts Xvfb on the first display that is free, with a cookie of our own.
# With --terminate it ends with its last client and logs the clients it lets in.
xvfb_options=()
[ -n "$terminate" ] && xvfb_options=(-terminate -audit 2)
start_xvfb() {
    export XAUTHORITY="$work/Xauthority"
    : >"$XAUTHORITY"
    local display
    for display in $(seq 100 199); do
        if [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; then continue; fi
        xauth -q -f "$XAUTHORITY" add ":$display" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
        : >"$work/ready"
        Xvfb ":$display" -auth "$XAUTHORITY" -nolisten tcp -screen 0 1280x1024x24 -displayfd 3 "${xvfb_options[@]}" \
            3>"$work/ready" >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        wait_until 30 xvfb_ready_or_gone || fail "Xvfb on :$display did not start"
        if [ -s "$work/ready" ]; then
            export DISPLAY=":$display"
            return 0
        fi
        # Another server took the display first: try the next one.
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    fail "no free X display"
}

click_at() {  # click_at WINDOW X Y
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

message_box() {  # prints the id of a shown window with the program's title
    xdotool search --onlyvisible --name "$title_pattern" 2>/dev/null | head -n 1
}

no_message_box() { [ -z "$(message_box)" ]; }

program_ended() { ! running "$program_pid"; }

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Left, right, top and bottom of the frame the window manager draws, or 0s.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    echo "${extents:-0,0,0,0}" | tr ',' ' '
}

inside_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'; }

start_xvfb
if [ -n "$with_window_manager" ]; then
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    wait_until 30 wm_ready || fail "the window manager did not start"
fi

# Qt finds the X display by itself, as on a desktop, once the program has
# checked that there is one.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The private display has no desktop session; keep the program off the
# user's session bus, and from libdbus' attempt to start one, which leaks.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
# The program knows itself by the name it is started under.
ln -s "$program" "$work/$name"
# Arguments Qt would act on: they must not reach it.
"$work/$name" -platform offscreen -geometry 300x200+5+5 -reverse >"$work/program.log" 2>&1 &
program_pid=$!

# The process id of the first client the server let in, once there is one.
first_client() { sed -n 's/.* client [0-9]* connected from .*pid=\([0-9]*\).*/\1/p' "$work/xvfb.log" | head -n 1; }
connected_or_ended() { [ -n "$(first_client)" ] || program_ended; }
if [ -n "$terminate" ]; then
    wait_until "$start_seconds" connected_or_ended || fail "the program did not connect to the X server"
    [ "$(first_client)" = "$program_pid" ] ||
        fail "the X server's first client was process '$(first_client)', not the program ($program_pid)"
fi

main_window() { xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1; }
shown_or_ended() { [ -n "$(main_window)" ] || program_ended; }
wait_until "$start_seconds" shown_or_ended || fail "the window Form1 did not appear"
if program_ended; then
    status=0
    wait "$program_pid" || status=$?
    program_pid=
    fail "the program ended with status $status before its window appeared"
fi
window=$(main_window)
no_message_box || fail "a message box was open before the confirm button was pressed"

outer_size() {
    local width height left right top bottom
    read -r width height < <(inside_size "$window")
    read -r left right top bottom < <(frame_extents "$window")
    echo "$((width + left + right)) $((height + top + bottom))"
}
outer_is_layout_size() { [ "$(outer_size)" = "935 517" ]; }
# The window manager frames the window after it is shown.
wait_until "$step_seconds" outer_is_layout_size || fail "the outer size is $(outer_size), not 935 517"
if [ -z "$with_window_manager" ]; then
    read -r frame_left _ < <(frame_extents "$window")
    [ "$frame_left" -eq 0 ] || fail "a frame without a window manager"
fi

click_at "$window" "${day_cell[@]}"
click_at "$window" "${confirm_button[@]}"
box=$(timeout "$step_seconds" xdotool search --sync --onlyvisible --name "$title_pattern" | head -n 1) ||
    fail "no message box appeared after the confirm button"
if [ -z "$box" ] || [ "$box" = "$window" ]; then fail "no message box of its own appeared"; fi
running "$program_pid" || fail "the program ended on confirm"

# The box stands in the middle of the screen, with the frame a window manager
# draws around it.
box_offset() {  # prints how far the middle of the box lies from the screen's
    local x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$box" | awk '
        /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    read -r left right top bottom < <(frame_extents "$box")
    echo "$(((2 * (x - left) + width + left + right - 1280) / 2)) $(((2 * (y - top) + height + top + bottom - 1024) / 2))"
}
box_centred() {
    local dx dy
    read -r dx dy < <(box_offset)
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
wait_until "$step_seconds" box_centred || fail "the message box stands $(box_offset) pixels off the screen's middle"

# Return closes the box; its release lands on "確 定", which must not open it again.
dismiss_with_return() {
    xdotool windowfocus --sync "$box" key Return
    wait_until "$step_seconds" no_message_box || fail "the message box stayed open after Return"
    sleep 0.5
    no_message_box || fail "the message box opened again after Return closed it"
    running "$program_pid" || fail "the program ended when the message box was dismissed"
}
dismiss_with_return

# "確 定" keeps the focus: Return on the window presses it.
xdotool windowfocus --sync "$window" key Return
box=$(timeout "$step_seconds" xdotool search --sync --onlyvisible --name "$title_pattern" | head -n 1) ||
    fail "no message box appeared after Return on the confirm button"
dismiss_with_return

# Keys held down, as the server repeats them. Each hold on "確 定" opens one
# box, which stays open after the release: Return and keypad Enter open it as
# they go down, Space as it comes up. A box that closed, or another that
# opened in its place, shows as a different window or none.
hold_milliseconds=1500
holds_per_key=3

now_milliseconds() { local microseconds=${EPOCHREALTIME/[.,]/}; echo $((microseconds / 1000)); }

shown_box_is() { [ "$(message_box)" = "$1" ]; }

# while_held KEY WHAT TEST...: with KEY down, TEST must hold throughout; WHAT
# tells what went wrong if it does not.
while_held() {
    local key=$1 what=$2 until=$(($(now_milliseconds) + hold_milliseconds))
    shift 2
    while [ "$(now_milliseconds)" -lt "$until" ]; do
        "$@" || { xdotool keyup "$key"; fail "$what (the box shown: '$(message_box)')"; }
        sleep 0.05
    done
}

# The key goes down through the server's test extension, as from a keyboard,
# so that the server repeats it; a key sent to a window would not repeat.
key_down_on() {  # key_down_on WINDOW KEY
    xdotool windowfocus --sync "$1"
    xdotool keydown "$2"
}

hold_on_confirm() {  # hold_on_confirm KEY; leaves $box set to the box it opened
    local key=$1
    key_down_on "$window" "$key"
    if [ "$key" = space ]; then
        while_held "$key" "a message box opened while Space was held on the confirm button" no_message_box
        xdotool keyup "$key"
        box=$(timeout "$step_seconds" xdotool search --sync --onlyvisible --name "$title_pattern" | head -n 1) ||
            fail "no message box appeared after Space held on the confirm button came up"
    else
        box=$(timeout "$step_seconds" xdotool search --sync --onlyvisible --name "$title_pattern" | head -n 1) || {
            xdotool keyup "$key"
            fail "no message box appeared while $key was held on the confirm button"
        }
        while_held "$key" "the message box that $key opened closed while the key was held" shown_box_is "$box"
        xdotool keyup "$key"
    fi
    # The keys sent before the release have been handled by then.
    sleep 0.5
    shown_box_is "$box" || fail "after $key was held, the message box is '$(message_box)', not the one it opened ($box)"
}

hold_keys_then_cancel() {
    xset r rate 250 50
    local key round
    for key in Return KP_Enter space; do
        for round in $(seq "$holds_per_key"); do
            hold_on_confirm "$key"
            dismiss_with_return
        done
    done
    # Tab moves the focus to "取 消"; Return held there ends the program once.
    xdotool windowfocus --sync "$window" key Tab
    key_down_on "$window" Return
    wait_until "$step_seconds" program_ended || {
        xdotool keyup Return
        fail "the program did not end on Return held on the cancel button"
    }
    xdotool keyup Return
}

if [ -n "$hold_keys" ]; then
    hold_keys_then_cancel
else
    click_at "$window" "${cancel_button[@]}"
fi
wait_until "$step_seconds" program_ended || fail "the program did not end after cancel"
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "real window test: passed"
