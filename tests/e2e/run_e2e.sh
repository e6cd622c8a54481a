#!/usr/bin/env bash
# End-to-end run of adder-sim on a real X server. Starts its own Xvfb, drives
# the program with xdotool as a user would (clicks and key strokes), and
# checks the window's hints, its place, and what the screen shows after
# typing the operands 9 and 3 and pressing calculate, the credits box, and
# both ways of ending the program.
#
# Usage: run_e2e.sh path/to/adder-sim
# Needs xvfb xdotool x11-utils imagemagick evilwm (scripts/setup installs
# them). Waits poll; E2E_WAIT (seconds, default 60) bounds the wait for the
# program's window, which the sanitizer build is slow to show.

set -uo pipefail

program=${1:?usage: run_e2e.sh path/to/adder-sim}
if [[ ! -x $program ]]; then
    echo "run_e2e: $program is not an executable" >&2
    exit 2
fi

export LC_ALL=C.UTF-8 # xprop prints the Thai window names as UTF-8
# Under the sanitizer build: leaks of system libraries only (see lsan.supp).
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
readonly screen_w=1280 screen_h=1024
readonly window_wait=${E2E_WAIT:-60}
readonly step_wait=20

# shellcheck source=SCRIPTDIR/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
require_tools run_e2e Xvfb xdpyinfo xdotool xprop xwininfo import convert evilwm
xvfb_pid=
wm_pid=
app_pid=
start_work e2e app_pid wm_pid xvfb_pid

# --- places from the layout tables, in twips (15 to a pixel) ---------------

# The pixel at the centre of a control: left top width height.
centre_of() {
    echo "$(px $(($1 + $3 / 2))) $(px $(($2 + $4 / 2)))"
}

# A pixel just inside a bit box's border, clear of its digit: left top.
inside_box() {
    echo "$(($(px "$1") + 2)) $(($(px "$2") + 2))"
}

read -r text1_x text1_y < <(centre_of 7650 570 705 315)
read -r text2_x text2_y < <(centre_of 7650 975 720 315)
read -r calc_x calc_y < <(centre_of 8445 930 870 360)   # Command1
read -r exit_x exit_y < <(centre_of 7200 6960 2445 315) # Command4
read -r link_x link_y < <(centre_of 7200 7440 2415 255) # Label4

# --- the X server ----------------------------------------------------------

# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"

start_xvfb "$screen_w" "$screen_h" "$work/xvfb.log" || give_up "Xvfb starts on a free display"
echo "Xvfb on $DISPLAY (${screen_w}x${screen_h})"
mkdir -m 700 "$work/runtime"

# A work area smaller than the screen, as a desktop with panels at the top and
# the left announces it: the window is centred on the whole screen all the
# same, so centring on the work area would put it 50 and 100 pixels off.
readonly work_area="100, 200, 1180, 824" # x, y, width, height
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$work_area" ||
    give_up "_NET_WORKAREA is set on the root window"
check_eq "the X server's work area" "$(xprop -root _NET_WORKAREA | sed -n 's/^[^=]*= //p')" "$work_area"

# --- the program -------------------------------------------------------------

# Starts adder-sim in a plain environment: no desktop theme or scaling that
# would change the colours or the size of a pixel. ADDER_SIM_FIRST_FRAME=exit
# would end the benchmark's copy of the program after its first frame; the
# shipped program has no probe and must not heed it.
start_program() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
        -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR \
        -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u WAYLAND_DISPLAY \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" ADDER_SIM_FIRST_FRAME=exit \
        "$program" >"$work/program-$1.log" 2>&1 &
    app_pid=$!
}

# The program's mapped top-level windows, one id a line.
visible_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null
}

has_window() {
    [[ -n $(visible_windows) ]]
}

# Whether the program has ended; it stays a zombie until waited for.
exited() {
    local state=
    { read -r _ _ state _ <"/proc/$app_pid/stat"; } 2>/dev/null
    [[ -z $state || $state == Z ]]
}

# The window's property as xprop prints it after '= ', or nothing.
property() {
    xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=]*= //p'
}

# A UTF8_STRING property without its quotes.
text_property() {
    property "$1" "$2" | sed 's/^"//; s/"$//'
}

# Absolute x, y, width and height of a window.
geometry_of() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

within_one() {
    local d=$(($1 - $2))
    ((d >= -1 && d <= 1))
}

# Waits for the program to end and sets exit_status to its status, or to
# "still running".
exit_status_within() {
    if poll "$1" exited; then
        wait "$app_pid"
        exit_status=$?
    else
        exit_status="still running"
    fi
}

# --- the screen ---------------------------------------------------------------

declare -A colour_hex=(
    [red]=FF0000 [black]=000000 [white]=FFFFFF [dark purple]=400040 [magenta]=FF00FF
)

snap() {
    import -window root "$work/$1.png" 2>>"$work/import.log"
}

# The colour of window pixel x, y in screenshot NAME, as RRGGBB.
pixel() {
    convert "$work/$1.png" -format "%[hex:p{$((win_x + $2)),$((win_y + $3))}]" info: 2>/dev/null
}

# Whether RRGGBB is within a small distance of the named colour on each
# channel: fills are exact, the ring's edge is antialiased.
colour_is() {
    local got=$1 want=${colour_hex[$2]} c
    [[ $got =~ ^[0-9A-Fa-f]{6}$ ]] || return 1
    for c in 0 2 4; do
        local d=$((16#${got:c:2} - 16#${want:c:2}))
        ((d < -24 || d > 24)) && return 1
    done
    return 0
}

# expect_pixel SHOT "what" X Y COLOUR
expect_pixel() {
    local got
    got=$(pixel "$1" "$3" "$4")
    if colour_is "$got" "$5"; then
        pass "$1: $2 is $5"
    else
        fail "$1: $2 at window pixel $3,$4 is #$got, want $5 (#${colour_hex[$5]})"
    fi
}

pixel_is() {
    colour_is "$(pixel "$1" "$2" "$3")" "$4"
}

# snap_until SHOT X Y COLOUR: screenshots until the pixel shows the colour
# (the program has repainted) or the wait ends; the checks then read SHOT.
snap_until() {
    local deadline=$((SECONDS + step_wait))
    while :; do
        snap "$1"
        pixel_is "$@" && return 0
        ((SECONDS >= deadline)) && return 1
        sleep 0.1
    done
}

click_at() {
    xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)) click 1
}

# --- first run: hints, place, a calculation, the credits box, Command4 ------

start_program first
poll "$window_wait" has_window || give_up "the main window appears within ${window_wait} s"
main_wid=$(visible_windows | head -n 1)
pass "the main window appears"

check_eq "main window caption" "$(text_property "$main_wid" _NET_WM_NAME)" \
    "โปรแกรมจำลองวงจรบวกเลข :"

window_types=$(property "$main_wid" _NET_WM_WINDOW_TYPE)
echo "INFO: _NET_WM_WINDOW_TYPE = $window_types"
check_eq "window type is a utility (tool) window" "${window_types%%,*}" \
    _NET_WM_WINDOW_TYPE_UTILITY

hints=$(xprop -id "$main_wid" WM_NORMAL_HINTS)
min_size=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
max_size=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
check_eq "WM_NORMAL_HINTS minimum size" "$min_size" "705 by 522"
check_eq "WM_NORMAL_HINTS maximum size" "$max_size" "705 by 522"

# _MOTIF_WM_HINTS: flags, functions, decorations. Minimise is 8 and maximise
# 16 among the functions, 32 and 64 among the decorations; close is 32.
motif=$(property "$main_wid" _MOTIF_WM_HINTS)
echo "INFO: _MOTIF_WM_HINTS = $motif"
IFS=', ' read -r _ motif_functions motif_decorations _ <<<"$motif"
if [[ -n $motif_decorations ]] &&
    ((motif_functions & 32 && !(motif_functions & 1) && !(motif_functions & 24) &&
        !(motif_decorations & 1) && !(motif_decorations & 96))); then
    pass "frame offers close but no minimise or maximise"
else
    fail "frame offers close but no minimise or maximise (_MOTIF_WM_HINTS '$motif')"
fi

wm_class=$(property "$main_wid" WM_CLASS)
echo "INFO: WM_CLASS = $wm_class"
check_eq "WM_CLASS matches the desktop file" "$wm_class" '"adder-sim", "adder-sim"'

# Qt writes the icon just after it maps the window.
has_icon() {
    xprop -id "$main_wid" -len 16 _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) ='
}
if poll "$step_wait" has_icon; then
    pass "the window has an icon"
else
    fail "the window has an icon (no _NET_WM_ICON after ${step_wait} s)"
fi

read -r win_x win_y win_w win_h < <(geometry_of "$main_wid")
echo "INFO: main window at $win_x,$win_y size ${win_w}x$win_h"
check_eq "client area size" "${win_w}x$win_h" "705x522"
# No window manager runs yet, so there is no frame: the client's corner is
# the window's corner. The whole screen's centre, not the work area's.
if within_one "$win_x" $(((screen_w - 705) / 2)) && within_one "$win_y" $(((screen_h - 522) / 2))
then
    pass "centred on the screen at $win_x,$win_y"
else
    fail "centred on the screen (at $win_x,$win_y, want $(((screen_w - 705) / 2)),$(((screen_h - 522) / 2)) ±1)"
fi

# Pixels to look at, relative to the window. Wires: a point in the middle of
# one segment, away from the icons over its ends.
read -r net1_x net1_y < <(echo "$(px 1770) $(px 720)")  # Line1(1), first operand bit 0
read -r net7_x net7_y < <(echo "$(px 1500) $(px 2385)") # Line7(1), first operand bit 1
read -r net6_x net6_y < <(echo "$(px 4350) $(px 795)")  # Line6(0), sum bit 0
read -r net34_x net34_y < <(echo "$(px 5265) $(px 5250)") # Line34(1), sum bit 2
read -r net40_x net40_y < <(echo "$(px 2600) $(px 5175)") # Line40(2), carry into bit 3
# The ring CC048 (2850,6180 405x375): its top and its left, on the 2-pixel pen.
cc048_left=$(px 2850) cc048_top=$(px 6180)
cc048_w=$(($(px $((2850 + 405))) - cc048_left)) cc048_h=$(($(px $((6180 + 375))) - cc048_top))
ring_top_x=$((cc048_left + cc048_w / 2)) ring_top_y=$((cc048_top + 1))
ring_left_x=$((cc048_left + 1)) ring_left_y=$((cc048_top + cc048_h / 2))
read -r pg10_x pg10_y < <(inside_box 1335 345) # PrimaryGate1(0)
read -r pg11_x pg11_y < <(inside_box 1080 345) # PrimaryGate1(1)
read -r pg12_x pg12_y < <(inside_box 825 345)  # PrimaryGate1(2)
read -r sg10_x sg10_y < <(inside_box 1350 1200) # SecondaryGate1(0)
read -r sg12_x sg12_y < <(inside_box 840 1200)  # SecondaryGate1(2)
read -r r3_x r3_y < <(inside_box 4875 6285) # Result(3)
read -r r2_x r2_y < <(inside_box 5145 6285) # Result(2)
read -r r1_x r1_y < <(inside_box 5415 6285) # Result(1)
read -r r0_x r0_y < <(inside_box 5685 6285) # Result(0)

# 9 = 1001 and 3 = 0011; the sum 12 = 1100 (nets 6 and 18 are 0, 34 and 57
# are 1; the carries: net 3 is 1, net 40 is 0).
click_at "$text1_x" "$text1_y"
xdotool type --delay 40 9
click_at "$text2_x" "$text2_y"
xdotool type --delay 40 3
snap_until entered "$sg10_x" "$sg10_y" red
expect_pixel entered "PrimaryGate1(0), bit 0 of 9" "$pg10_x" "$pg10_y" red
expect_pixel entered "PrimaryGate1(1), bit 1 of 9" "$pg11_x" "$pg11_y" black
expect_pixel entered "SecondaryGate1(0), bit 0 of 3" "$sg10_x" "$sg10_y" red
expect_pixel entered "SecondaryGate1(2), bit 2 of 3" "$sg12_x" "$sg12_y" black
expect_pixel entered "operand wire Line1 (net 1 = 1)" "$net1_x" "$net1_y" red
expect_pixel entered "operand wire Line7 (net 7 = 0)" "$net7_x" "$net7_y" "dark purple"
expect_pixel entered "gate wire Line6 before calculate (design colour)" "$net6_x" "$net6_y" red
expect_pixel entered "ring CC048 hidden before calculate" "$ring_top_x" "$ring_top_y" white
expect_pixel entered "Result(0) empty before calculate" "$r0_x" "$r0_y" white

click_at "$calc_x" "$calc_y"
snap_until calculated "$r3_x" "$r3_y" red
expect_pixel calculated "gate wire Line6 (sum bit 0 = 0)" "$net6_x" "$net6_y" black
expect_pixel calculated "gate wire Line34 (sum bit 2 = 1)" "$net34_x" "$net34_y" red
expect_pixel calculated "gate wire Line40 (carry into bit 3 = 0)" "$net40_x" "$net40_y" black
expect_pixel calculated "operand wire Line1 unchanged" "$net1_x" "$net1_y" red
expect_pixel calculated "ring CC048 of the last gate, top" "$ring_top_x" "$ring_top_y" magenta
expect_pixel calculated "ring CC048 of the last gate, left" "$ring_left_x" "$ring_left_y" magenta
expect_pixel calculated "Result(3), bit 3 of 12" "$r3_x" "$r3_y" red
expect_pixel calculated "Result(2), bit 2 of 12" "$r2_x" "$r2_y" red
expect_pixel calculated "Result(1), bit 1 of 12" "$r1_x" "$r1_y" black
expect_pixel calculated "Result(0), bit 0 of 12" "$r0_x" "$r0_y" black

# The credits box.
click_at "$link_x" "$link_y"
other_window() {
    visible_windows | grep -vx "$main_wid" | head -n 1
}
has_other_window() {
    [[ -n $(other_window) ]]
}
if poll "$step_wait" has_other_window; then
    about_wid=$(other_window)
    pass "a click on Label4 opens a second window"
    check_eq "credits box caption" "$(text_property "$about_wid" _NET_WM_NAME)" \
        "เกี่ยวกับผู้สร้าง !!"
    transient=$(xprop -id "$about_wid" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
    check_eq "credits box is transient for the main window" "$((transient))" "$main_wid"
    state=$(property "$about_wid" _NET_WM_STATE)
    if [[ $state == *_NET_WM_STATE_MODAL* ]]; then
        pass "credits box is modal (_NET_WM_STATE_MODAL)"
    else
        fail "credits box is modal (_NET_WM_STATE is '$state')"
    fi
    read -r ax ay aw ah < <(geometry_of "$about_wid")
    if within_one $((2 * ax + aw)) $((2 * win_x + win_w)) &&
        within_one $((2 * ay + ah)) $((2 * win_y + win_h)); then
        pass "credits box centred over the main window"
    else
        fail "credits box centred over the main window (box ${aw}x$ah at $ax,$ay)"
    fi

    # While it is open, the main window takes no typing and no clicks: "5"
    # would make Text1 "95", whose bits 1 and 2 are 1; Command4 would end the
    # program.
    click_at "$text1_x" "$text1_y"
    xdotool type --delay 40 5
    click_at "$exit_x" "$exit_y"

    # Back to the box, as the user would, and close it with Esc.
    xdotool mousemove --sync $((ax + 20)) $((ay + 20)) click 1
    xdotool key Escape
    box_gone() {
        ! visible_windows | grep -qx "$about_wid"
    }
    if poll "$step_wait" box_gone; then
        pass "Esc closes the credits box"
    else
        fail "Esc closes the credits box (still open after ${step_wait} s)"
        xdotool key --window "$about_wid" Escape
        poll "$step_wait" box_gone
    fi
    if exited; then
        fail "a click on Command4 while the credits box is open does nothing (program ended)"
        give_up "the program runs on after the credits box"
    fi
    pass "a click on Command4 while the credits box is open does nothing"
    sleep 0.3 # let the main window repaint whatever the blocked input changed
    snap after_box
    expect_pixel after_box "PrimaryGate1(1) after typing into the blocked window" \
        "$pg11_x" "$pg11_y" black
    expect_pixel after_box "PrimaryGate1(2) after typing into the blocked window" \
        "$pg12_x" "$pg12_y" black

    # The same typing once the box has closed does reach Text1: 5 = 0101.
    click_at "$text1_x" "$text1_y"
    xdotool key ctrl+a
    xdotool type --delay 40 5
    snap_until retyped "$pg12_x" "$pg12_y" red
    expect_pixel retyped "PrimaryGate1(2) after typing 5 once the box has closed" \
        "$pg12_x" "$pg12_y" red
    expect_pixel retyped "PrimaryGate1(1) after typing 5 once the box has closed" \
        "$pg11_x" "$pg11_y" black
else
    fail "a click on Label4 opens a second window (none within ${step_wait} s)"
fi

click_at "$exit_x" "$exit_y"
exit_status_within "$step_wait"
check_eq "Command4 ends the program with status 0" "$exit_status" 0
app_pid=

# --- second run: closing the window under a window manager -------------------

# Only a window manager turns a close request into WM_DELETE_WINDOW;
# evilwm closes the window under the pointer on Ctrl+Alt+Escape. It needs an
# X core font for its labels; "fixed" is built into every X server, so no
# font package has to be installed.
evilwm -fn fixed >"$work/evilwm.log" 2>&1 &
wm_pid=$!
wm_running() {
    kill -0 "$wm_pid" 2>/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}
poll "$step_wait" wm_running || give_up "evilwm starts"

start_program second
poll "$window_wait" has_window || give_up "the main window appears under evilwm"
main_wid=$(visible_windows | head -n 1)
read -r win_x win_y win_w win_h < <(geometry_of "$main_wid")
xdotool mousemove --sync $((win_x + win_w / 2)) $((win_y + win_h / 2))
# The window manager focuses the window as the pointer enters; repeat the
# close until the program has taken it.
deadline=$((SECONDS + step_wait))
until exited || ((SECONDS >= deadline)); do
    xdotool key ctrl+alt+Escape
    poll 1 exited
done
exit_status_within 5
check_eq "closing the window ends the program with status 0" "$exit_status" 0
app_pid=

summary
((failed == 0))
