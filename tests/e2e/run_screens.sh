#!/usr/bin/env bash
# adder-sim on screens and settings that Qt does not survive by itself, each
# on its own Xvfb: a screen too small for the window even at scale 1 with
# --scale max (a plain note, the window at scale 1 with its top-left corner,
# and so its title bar, on the screen), a screen of 8 bits per pixel (status
# 1 and the two-line message), and QT_SCALE_FACTOR=100 (ignored with a note;
# the window at scale 1), and a fitted scale set by hand (fitted again).
#
# Usage: run_screens.sh path/to/adder-sim
# Needs xvfb xdotool x11-utils (scripts/setup installs them). E2E_WAIT
# (seconds, default 60) bounds the wait for a window.

set -uo pipefail

program=${1:?usage: run_screens.sh path/to/adder-sim}
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
readonly window_wait=${E2E_WAIT:-60}

# shellcheck source=SCRIPTDIR/checks.sh
source "$here/checks.sh"
require_tools run_screens Xvfb xdpyinfo xdotool xwininfo
# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
source "$here/../../scripts/lib/xvfb.sh"

app_pid=
start_work screens app_pid xvfb_pid
mkdir -m 700 "$work/runtime"

# run NAME [VAR=VALUE...] -- ARGUMENTS...: starts the program on $DISPLAY.
run() {
    local name=$1
    shift
    local assignments=()
    while (($#)) && [[ $1 != -- ]]; do
        assignments+=("$1")
        shift
    done
    shift
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u WAYLAND_DISPLAY \
        -u ADDER_SIM_FITTED_SCALE -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$work/runtime" "${assignments[@]}" "$program" "$@" \
        >"$work/$name.out" 2>"$work/$name.err" &
    app_pid=$!
}
exited() {
    local state=
    { read -r _ _ state _ <"/proc/$app_pid/stat"; } 2>/dev/null
    [[ -z $state || $state == Z ]]
}
has_window() {
    [[ -n $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null) ]]
}
# x y width height of the program's window
window_geometry() {
    xwininfo -id "$(xdotool search --onlyvisible --pid "$app_pid" | head -n 1)" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
stop_program() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}
stop_xvfb() {
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}
# expect_note NAME ENGLISH: standard error is two lines, the second with ENGLISH.
expect_note() {
    if [[ $(wc -l <"$work/$1.err") -eq 2 && $(sed -n 2p "$work/$1.err") == *"$2"* &&
        $(sed -n 1p "$work/$1.err") == "adder-sim: "* ]]; then
        pass "$1: note '$2'"
    else
        fail "$1: note '$2' (standard error: $(head -c 400 "$work/$1.err"))"
    fi
}

# --- a screen smaller than the window ---------------------------------------------

start_xvfb 640 480 "$work/xvfb-small.log" || give_up "Xvfb starts with a 640x480 screen"
run small -- --scale max
if poll "$window_wait" has_window; then
    read -r x y w h < <(window_geometry)
    check_eq "small: the window at scale 1" "${w}x$h" "705x522"
    if ((x >= 0 && y >= 0)); then
        pass "small: the window's top-left corner, where the title bar is, on the screen"
    else
        fail "small: the window's top-left corner on the screen (at $x,$y)"
    fi
else
    fail "small: the window appears"
fi
stop_program
expect_note small "the window does not fit on this screen even at scale 1"

# The marker of a scale already fitted, set by hand, is not taken for one.
run marker ADDER_SIM_FITTED_SCALE=4 -- --scale 4
if poll "$window_wait" has_window; then
    read -r x y w h < <(window_geometry)
    check_eq "marker: a hand-set fitted scale 4 is fitted again, to scale 1" "${w}x$h" "705x522"
else
    fail "marker: the window appears"
fi
stop_program
expect_note marker "the window does not fit on this screen even at scale 1"
stop_xvfb

# --- 8 bits per pixel -------------------------------------------------------------

start_xvfb 1024 768 "$work/xvfb-8bit.log" 8 || give_up "Xvfb starts with an 8-bit screen"
run eight-bit --
if poll "$window_wait" exited; then
    wait "$app_pid"
    check_eq "eight-bit: status 1" "$?" 1
else
    fail "eight-bit: the program ends"
fi
app_pid=
expect_note eight-bit "has only 8 bits per pixel; the program needs at least 16"
stop_xvfb

# --- QT_SCALE_FACTOR that Qt does not survive ---------------------------------------

start_xvfb 1280 1024 "$work/xvfb-factor.log" || give_up "Xvfb starts"
for factor in 100 -1 0 nan; do
    run "factor$factor" QT_SCALE_FACTOR="$factor" --
    if poll "$window_wait" has_window; then
        read -r x y w h < <(window_geometry)
        check_eq "QT_SCALE_FACTOR=$factor: the window at scale 1" "${w}x$h" "705x522"
    else
        fail "QT_SCALE_FACTOR=$factor: the window appears"
    fi
    sleep 0.5 # a few frames: a stray write of Qt's would show under the sanitizers
    if exited; then
        fail "QT_SCALE_FACTOR=$factor: the program runs on"
    fi
    stop_program
    expect_note "factor$factor" "ignoring QT_SCALE_FACTOR=$factor"
done

summary
((failed == 0))
