#!/usr/bin/env bash
# adder-sim --scale on a real X server of 1920x1200: the window's size in
# device pixels, the note when a scale is lowered to what fits, the desktop
# entry's projector action, and wires of whole device pixels on the screen.
#
# Usage: run_scale.sh path/to/adder-sim path/to/adder-sim.desktop
# Needs xvfb xdotool x11-utils imagemagick (scripts/setup installs them).

set -uo pipefail

program=${1:?usage: run_scale.sh path/to/adder-sim path/to/adder-sim.desktop}
desktop_file=${2:?usage: run_scale.sh path/to/adder-sim path/to/adder-sim.desktop}

export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
readonly screen_w=1920 screen_h=1200
readonly window_wait=${E2E_WAIT:-60}

# shellcheck source=SCRIPTDIR/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
require_tools run_scale Xvfb xdpyinfo xdotool xwininfo import convert
xvfb_pid=
app_pid=
start_work scale app_pid xvfb_pid

# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
source "$here/../../scripts/lib/xvfb.sh"
start_xvfb "$screen_w" "$screen_h" "$work/xvfb.log" || {
    fail "Xvfb starts on a free display"
    exit 1
}
echo "Xvfb on $DISPLAY (${screen_w}x${screen_h})"
mkdir -m 700 "$work/runtime"

has_window() {
    [[ -n $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null) ]]
}

# Absolute x, y, width and height of a window.
geometry_of() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# A device pixel count: logical LENGTH at SCALE, to the nearest pixel.
scaled() {
    awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", n * s + 0.5 }'
}

within_one() {
    local d=$(($1 - $2))
    ((d >= -1 && d <= 1))
}

# check_wire NAME SCALE X Y DIRECTION: the device pixels across the wire
# whose logical pixel is X, Y (horizontal: a column through it; vertical: a
# row) within two logical pixels either side. The wire is exactly
# round(SCALE) pixels of pure red in one run; every other pixel there is
# the one colour beneath it, never a blend of the two.
check_wire() {
    local name=$1 scale=$2 x=$3 y=$4 direction=$5 geometry
    local middle_x middle_y
    middle_x=$((win_x + $(awk -v v="$x" -v s="$scale" 'BEGIN { printf "%d", (v + 0.5) * s }')))
    middle_y=$((win_y + $(awk -v v="$y" -v s="$scale" 'BEGIN { printf "%d", (v + 0.5) * s }')))
    local reach
    reach=$(scaled 2 "$scale")
    if [[ $direction == horizontal ]]; then
        geometry=1x$((2 * reach + 1))+$middle_x+$((middle_y - reach))
    else
        geometry=$((2 * reach + 1))x1+$((middle_x - reach))+$middle_y
    fi
    local colours
    colours=$(convert "$work/shot.png" -crop "$geometry" +repage -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F')
    local want
    want=$(awk -v s="$scale" 'BEGIN { printf "%d", s + 0.5 }')
    local verdict
    verdict=$(awk -v want="$want" '
        { c[NR] = $1 }
        END {
            runs = 0; red = 0; other = ""
            for (i = 1; i <= NR; ++i) {
                if (c[i] == "FF0000") { ++red; if (i == 1 || c[i - 1] != "FF0000") ++runs }
                else if (other == "") other = c[i]
                else if (c[i] != other) { print "a blend or a stray colour #" c[i]; exit }
            }
            if (runs != 1 || red != want) print runs " runs of red, " red " pixels"
            else print "ok"
        }' <<<"$colours")
    if [[ $verdict == ok ]]; then
        pass "$name: $want device pixels of pure red"
    else
        fail "$name: $verdict (want one run of $want; pixels: $(echo $colours))"
    fi
}

# run_at NAME SCALE_WANTED NOTE ARGUMENT...: starts the program with the
# arguments, checks that its window is the scaled size and lies on the
# screen, that standard error holds NOTE ("" for nothing at all), and the
# wires at the scale the window came up at.
run_at() {
    local name=$1 scale=$2 note=$3
    shift 3
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
        -u QT_FONT_DPI -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME -u ADDER_SIM_FITTED_SCALE \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
        "$@" >"$work/$name.out" 2>"$work/$name.err" &
    app_pid=$!
    if ! poll "$window_wait" has_window; then
        fail "$name: the window appears within ${window_wait} s"
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
        app_pid=
        return
    fi
    local wid
    wid=$(xdotool search --onlyvisible --pid "$app_pid" | head -n 1)
    read -r win_x win_y win_w win_h < <(geometry_of "$wid")
    local want_w want_h
    want_w=$(scaled 705 "$scale") want_h=$(scaled 522 "$scale")
    if within_one "$win_w" "$want_w" && within_one "$win_h" "$want_h"; then
        pass "$name: window ${win_w}x$win_h device pixels (scale $scale)"
    else
        fail "$name: window ${win_w}x$win_h device pixels, want ${want_w}x$want_h ±1"
    fi
    if ((win_x >= 0 && win_y >= 0 && win_x + win_w <= screen_w && win_y + win_h <= screen_h))
    then
        pass "$name: the whole window is on the screen"
    else
        fail "$name: the window at $win_x,$win_y reaches off the screen"
    fi
    if [[ -z $note ]]; then
        if [[ -s $work/$name.err ]]; then
            fail "$name: no note ($(head -c 300 "$work/$name.err"))"
        else
            pass "$name: no note"
        fi
    elif [[ $(wc -l <"$work/$name.err") -eq 2 && $(sed -n 2p "$work/$name.err") == *"$note"* ]]
    then
        pass "$name: note '$note'"
    else
        fail "$name: note '$note' (standard error: $(head -c 300 "$work/$name.err"))"
    fi

    # The wires as first shown are red; each sampled point lies in the
    # middle of a segment, away from crossings and from the gate icons.
    sleep 0.5 # the first frame
    import -window root "$work/shot.png" 2>>"$work/import.log"
    cp "$work/shot.png" "$work/$name.png"
    check_wire "$name: Line18, horizontal" "$scale" "$(px 5000)" "$(px 2535)" horizontal
    check_wire "$name: Line18, vertical" "$scale" "$(px 5535)" "$(px 4000)" vertical
    check_wire "$name: Line12 over a green panel" "$scale" "$(px 3255)" "$(px 2300)" vertical

    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

run_at scale-2 2 "" "$program" --scale 2
run_at scale-1.5 1.5 "" "$program" --scale 1.5
# 2.5 and 3 would reach off 1920x1200; 2 is the largest step that fits.
run_at scale-3 2 "at scale 3 the window would not fit on this screen; using scale 2" \
    "$program" --scale 3

# The desktop entry's projector action, as a menu would start it.
action_exec=$(awk '/^\[Desktop Action projector\]/ { a = 1; next } /^\[/ { a = 0 }
                   a && /^Exec=/ { sub(/^Exec=/, ""); print }' "$desktop_file")
read -r -a action_words <<<"$action_exec"
check_eq "the projector action starts adder-sim" "${action_words[0]:-}" adder-sim
if [[ ${action_words[0]:-} == adder-sim ]]; then
    run_at projector-action 2 "scale 2, the largest that fits this screen" \
        "$program" "${action_words[@]:1}"
fi

echo "$passed passed, $failed failed"
((failed == 0))
