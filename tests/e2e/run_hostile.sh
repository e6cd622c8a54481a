#!/usr/bin/env bash
# A hostile user on a real X server. Starts its own Xvfb and drives adder-sim
# with xdotool and xclip: first a paste into every text box of both windows
# by every route (Ctrl+V, Shift+Insert, a middle click) with the clipboard
# empty, holding only a picture and holding a long text; then a fixed number
# of random actions from a fixed seed, mixing clicks, typing of Latin, Thai
# and emoji, control keys, and pastes with an empty and a full clipboard,
# into both windows. The program must still run, say nothing of its
# sanitizers, and, asked at the end for 9 + 3, show 12.
#
# Usage: run_hostile.sh path/to/adder-sim [ACTIONS [SEED]]
# Needs xvfb xdotool xclip x11-utils imagemagick (scripts/setup installs
# them). E2E_WAIT (seconds, default 60) bounds the wait for the window.

set -uo pipefail

program=${1:?usage: run_hostile.sh path/to/adder-sim [ACTIONS [SEED]]}
actions=${2:-250}
seed=${3:-18}
if [[ ! -x $program ]]; then
    echo "run_hostile: $program is not an executable" >&2
    exit 2
fi

export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
readonly window_wait=${E2E_WAIT:-60}
readonly step_wait=20

# shellcheck source=SCRIPTDIR/checks.sh
source "$here/checks.sh"
require_tools run_hostile Xvfb xdpyinfo xdotool xclip xwininfo import convert
# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
source "$here/../../scripts/lib/xvfb.sh"

app_pid=
declare -A clip_pid=([clipboard]="" [primary]="")
# The xclip processes that serve the selections.
work_cleanup() {
    local selection
    for selection in clipboard primary; do
        [[ -n ${clip_pid[$selection]} ]] && kill "${clip_pid[$selection]}" 2>/dev/null
    done
}
start_work hostile app_pid xvfb_pid

start_xvfb 1280 1024 "$work/xvfb.log" || give_up "Xvfb starts on a free display"
mkdir -m 700 "$work/runtime"

env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
    -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u WAYLAND_DISPLAY -u ADDER_SIM_FITTED_SCALE \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/program.log" 2>&1 &
app_pid=$!

exited() {
    local state=
    { read -r _ _ state _ <"/proc/$app_pid/stat"; } 2>/dev/null
    [[ -z $state || $state == Z ]]
}
visible_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null
}
has_window() {
    [[ -n $(visible_windows) ]]
}
geometry_of() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        END { print x, y }'
}

poll "$window_wait" has_window || give_up "the main window appears within ${window_wait} s"
main_wid=$(visible_windows | head -n 1)
read -r win_x win_y < <(geometry_of "$main_wid")
about_wid=
about_x=0 about_y=0

# --- places, in twips (the tables in src/layout/layout/, credits_box.h) -----

# A random pixel inside a control: left top width height, relative to its
# window.
inside() {
    echo "$(px $(($1 + 30 + RANDOM % ($3 - 60)))) $(px $(($2 + 30 + RANDOM % ($4 - 60))))"
}
centre() {
    echo "$(px $(($1 + $3 / 2))) $(px $(($2 + $4 / 2)))"
}
main_text1=(7650 570 705 315)
main_text2=(7650 975 720 315)
main_calc=(8445 930 870 360)
main_buttons=("${main_calc[@]}" 7155 6390 1185 450 8430 6390 1140 450) # calculate, previous, next
main_link=(7200 7440 2415 255)
main_exit=(7200 6960 2445 315)
about_text1=(2250 90 5535 2175)
about_text2=(2250 2340 5535 2235)
about_close=(3270 4650 3015 375)

click_main() {
    xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)) click "${3:-1}"
}
click_about() {
    xdotool mousemove --sync $((about_x + $1)) $((about_y + $2)) click "${3:-1}"
}

about_open() {
    [[ -n $about_wid ]]
}
open_about() {
    # shellcheck disable=SC2046
    click_main $(centre "${main_link[@]}")
    poll "$step_wait" notice_about
}
close_about() {
    xdotool key Escape
    poll "$step_wait" about_gone || {
        # shellcheck disable=SC2046
        click_about $(centre "${about_close[@]}")
        poll "$step_wait" about_gone
    }
    about_wid=
}
about_gone() {
    ! visible_windows | grep -qx "$about_wid"
}
# The credits box opens from the keyboard too (Tab to its label, then Return
# or Space): a window in front besides the main one is the box.
notice_about() {
    local other
    other=$(visible_windows | grep -vx "$main_wid" | head -n 1)
    [[ -n $other ]] || return 1
    about_wid=$other
    read -r about_x about_y < <(geometry_of "$about_wid")
}

# --- the clipboard -------------------------------------------------------------

convert -size 8x8 xc:red "$work/picture.png"
printf '%s' "$(printf '7%.0s' {1..10000})ปู่😀" >"$work/long.txt"

# fill SELECTION empty|picture|long|TEXT: xclip serves the selection until
# another client takes it; empty means no owner at all, as after logging in.
fill() {
    local selection=$1 what=$2
    if [[ -n ${clip_pid[$selection]} ]]; then
        kill "${clip_pid[$selection]}" 2>/dev/null
        wait "${clip_pid[$selection]}" 2>/dev/null
        clip_pid[$selection]=
    fi
    case $what in
    empty) return ;;
    picture) xclip -quiet -selection "$selection" -t image/png -i "$work/picture.png" ;;
    long) xclip -quiet -selection "$selection" -i "$work/long.txt" ;;
    *) printf '%s' "$what" | xclip -quiet -selection "$selection" -i ;;
    esac >/dev/null 2>&1 &
    clip_pid[$selection]=$!
    # Until xclip owns the selection.
    poll 5 xclip -o -selection "$selection" -t TARGETS >/dev/null 2>&1
}

# paste ROUTE X Y, into the box at window pixel X, Y of the window in front.
paste_at() {
    local route=$1 click=click_main
    about_open && click=click_about
    case $route in
    ctrl+v | shift+Insert)
        $click "$2" "$3"
        xdotool key "$route"
        ;;
    middle) $click "$2" "$3" 2 ;;
    esac
}

# --- every text box, every route, three clipboards ----------------------------

for what in empty picture long; do
    for route in ctrl+v shift+Insert middle; do
        selection=clipboard
        [[ $route == middle ]] && selection=primary
        fill "$selection" "$what"
        # shellcheck disable=SC2046
        paste_at "$route" $(centre "${main_text1[@]}")
        # shellcheck disable=SC2046
        paste_at "$route" $(centre "${main_text2[@]}")
        open_about || give_up "the credits box opens"
        # shellcheck disable=SC2046
        paste_at "$route" $(centre "${about_text1[@]}")
        # shellcheck disable=SC2046
        paste_at "$route" $(centre "${about_text2[@]}")
        close_about
        if exited; then
            fail "a paste ($route) of a clipboard $what into every text box"
            give_up "the program runs on"
        fi
        pass "a paste ($route) of a clipboard $what into every text box of both windows"
    done
done

# --- the random walk -----------------------------------------------------------

latin=(5 12 ab -7 .5 '&h' 1e 99x 0 +)
thai=(ก ปู่ กินข้าว ๙๙ ้ ญ)
emoji=('😀' '😀😀' '👍🏽' 'e'$'\u0301')
keys=(ctrl+a BackSpace Delete Left Right Home End Tab shift+Tab ctrl+z ctrl+shift+z ctrl+x
    ctrl+c Prior Next Return Up Down ctrl+End)
clips=(empty picture long 12 '😀😀' ปู่ปู่)
routes_all=(ctrl+v shift+Insert middle)

pick() {
    local -n list=$1
    echo "${list[RANDOM % ${#list[@]}]}"
}

RANDOM=$seed
for ((action = 1; action <= actions; action++)); do
    roll=$((RANDOM % 100))
    if about_open; then
        if ((roll < 25)); then
            # shellcheck disable=SC2046
            click_about $(inside "${about_text1[@]}")
        elif ((roll < 40)); then
            # shellcheck disable=SC2046
            click_about $(inside "${about_text2[@]}")
        elif ((roll < 45)); then
            close_about
        elif ((roll < 55)); then
            xdotool type --delay 0 -- "$(pick latin)$(pick thai)"
        elif ((roll < 62)); then
            xdotool type --delay 0 -- "$(pick emoji)"
        elif ((roll < 80)); then
            xdotool key "$(pick keys)"
        else
            fill clipboard "$(pick clips)"
            fill primary "$(pick clips)"
            box=("${about_text1[@]}")
            ((RANDOM % 2)) && box=("${about_text2[@]}")
            # shellcheck disable=SC2046
            paste_at "$(pick routes_all)" $(inside "${box[@]}")
        fi
        # Return on its button, or Tab and Return, closes the box too.
        about_gone && about_wid=
    else
        if ((roll < 15)); then
            # shellcheck disable=SC2046
            click_main $(inside "${main_text1[@]}")
        elif ((roll < 30)); then
            # shellcheck disable=SC2046
            click_main $(inside "${main_text2[@]}")
        elif ((roll < 40)); then
            b=$((RANDOM % 3 * 4))
            # shellcheck disable=SC2046
            click_main $(inside "${main_buttons[@]:b:4}")
        elif ((roll < 45)); then
            # Anywhere on the diagram, the left part of the window.
            click_main $((RANDOM % 420)) $((RANDOM % 480))
        elif ((roll < 48)); then
            open_about || give_up "the credits box opens at action $action"
        elif ((roll < 58)); then
            xdotool type --delay 0 -- "$(pick latin)"
        elif ((roll < 65)); then
            xdotool type --delay 0 -- "$(pick thai)"
        elif ((roll < 70)); then
            xdotool type --delay 0 -- "$(pick emoji)"
        elif ((roll < 85)); then
            xdotool key "$(pick keys)"
        else
            fill clipboard "$(pick clips)"
            fill primary "$(pick clips)"
            box=("${main_text1[@]}")
            ((RANDOM % 2)) && box=("${main_text2[@]}")
            # shellcheck disable=SC2046
            paste_at "$(pick routes_all)" $(inside "${box[@]}")
        fi
        about_open || notice_about
    fi
    if ((action % 25 == 0)) && exited; then
        fail "the program runs through $actions random actions (ended by action $action)"
        give_up "the program runs on"
    fi
done
if exited; then
    fail "the program runs through $actions random actions"
    give_up "the program runs on"
fi
pass "the program runs through $actions random actions (seed $seed)"
# A box opened by the last key shows a moment later.
about_open || poll 1 notice_about
about_open && close_about

# --- 9 + 3 at the end ----------------------------------------------------------

for operand in "main_text1 9" "main_text2 3"; do
    read -r box digit <<<"$operand"
    declare -n place=$box
    # shellcheck disable=SC2046
    click_main $(centre "${place[@]}")
    xdotool key ctrl+a BackSpace
    xdotool type --delay 40 "$digit"
    unset -n place
done
# shellcheck disable=SC2046
click_main $(centre "${main_calc[@]}")

# The Result boxes just inside their borders: 12 = 1100, red for 1.
result_pixels() {
    import -window root "$work/result.png" 2>/dev/null
    local left got=()
    for left in 4875 5145 5415 5685; do
        got+=("$(convert "$work/result.png" -format \
            "%[hex:p{$((win_x + $(px "$left") + 2)),$((win_y + $(px 6285) + 2))}]" info: \
            2>/dev/null)")
    done
    echo "${got[*]}"
}
shows_twelve() {
    [[ $(result_pixels) == "FF0000 FF0000 000000 000000" ]]
}
if poll "$step_wait" shows_twelve; then
    pass "9 + 3 calculated at the end shows 1100 in the Result row"
else
    fail "9 + 3 calculated at the end shows 1100 in the Result row (got $(result_pixels))"
fi

# shellcheck disable=SC2046
click_main $(centre "${main_exit[@]}")
if poll "$step_wait" exited; then
    wait "$app_pid"
    check_eq "the exit button ends the program with status 0" "$?" 0
else
    fail "the exit button ends the program"
fi
app_pid=
if grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: .*Sanitizer" \
    "$work/program.log" >"$work/sanitizer.txt"; then
    fail "no sanitizer report ($(head -c 300 "$work/sanitizer.txt"))"
else
    pass "no sanitizer report"
fi

summary
((failed == 0))
