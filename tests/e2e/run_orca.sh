#!/usr/bin/env bash
# adder-sim under the Orca screen reader (see orca_session.sh for the
# session: its own process namespace, X server, D-Bus session and Orca).
# Drives the program from the keyboard only and checks what Orca would say,
# in order, against what the form says (form_says):
#   - the window title and the name of Text1 as the program starts, then
#     the name of Text2 after Tab;
#   - after typing 5 and 3, the sentences of step 1 for Page Down (next),
#     step 0 for Page Up (previous), step 1 and step 2 for two more Page
#     Down, and the calculation's sentence for Enter (calculate), each
#     once, the focus staying in Text2;
#   - Orca's flat review (keypad 8, then keypad 9 line by line, with Num
#     Lock off) reads the sum's line with the sum; its keypad keys, which
#     arrive as the keypad's Page Up and Page Down, step nothing;
#   - on the accessibility bus (pyatspi), each label's text is its caption,
#     each wire's name has its value, the window is a frame with its title;
#   - previous (Command2) pressed with Enter at step 2 disables itself and
#     the focus goes to next (Command3): Orca names next, then step 1;
#   - next pressed with Space at step 48 disables itself and the focus goes
#     to previous: Orca names previous, then step 49 with the sum;
#   - Tab after the exit button reaches the credits label; Enter opens the
#     credits box, whose title Orca says; Esc closes it, and no step's
#     sentence is said again;
#   - Tab round the window and Space on the exit button end the program with status 0
#     (under the sanitizer build: no leak or error report).
#
# Usage: run_orca.sh path/to/adder-sim path/to/form_says
# Needs xvfb x11-utils xdotool procps dbus-daemon at-spi2-core orca
# speech-dispatcher speech-dispatcher-audio-plugins libao4 python3-pyatspi
# util-linux. Waits poll; ORCA_WAIT (seconds, default 60) bounds the wait for
# the program's window and ORCA_STEP_WAIT (default 20) the wait for each
# utterance.

set -uo pipefail

tag=run_orca
program=${1:?usage: run_orca.sh path/to/adder-sim path/to/form_says}
form_says=${2:?usage: run_orca.sh path/to/adder-sim path/to/form_says}
for file in "$program" "$form_says"; do
    if [[ ! -x $file ]]; then
        echo "run_orca: $file is not an executable" >&2
        exit 2
    fi
done
program=$(realpath "$program")
form_says=$(realpath "$form_says")
here=$(cd "$(dirname "$0")" && pwd)
# Under the sanitizer build: leaks of system libraries only (see lsan.supp),
# told by whole stacks, which the libraries' frames without frame pointers
# cut short otherwise.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:fast_unwind_on_malloc=0"

# shellcheck source=SCRIPTDIR/orca_session.sh
source "$here/orca_session.sh"
in_own_namespace "$@"
start_orca

# --- the program -------------------------------------------------------------------

# A plain environment as in run_e2e.sh. Nothing forces Qt's accessibility
# on: as in a desktop session, the program finds it enabled because Orca
# has switched it on at the accessibility bus.
env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
    -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR \
    -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
    -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u WAYLAND_DISPLAY \
    -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_ACCESSIBILITY \
    QT_QPA_PLATFORM=xcb "$program" >"$run/program.log" 2>&1 &
app_pid=$!

has_window() {
    [[ -n $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null) ]]
}
poll "$window_wait" has_window || give_up "the main window appears within ${window_wait} s"
pass "the main window appears"

# The window's caption and the credits box's, as the window gives them.
readonly title='โปรแกรมจำลองวงจรบวกเลข :'
readonly credits_title='เกี่ยวกับผู้สร้าง !!'
text1=$("$form_says" widget Text1)
text2=$("$form_says" widget Text2)
calculate=$("$form_says" widget Command1)
previous=$("$form_says" widget Command2)
next=$("$form_says" widget Command3)
quit=$("$form_says" widget Command4)
link=$("$form_says" label Label4)
# 5 + 3: next, previous back to step 0, next, next, calculate, then previous
# back to step 1 and next up to step 49.
presses=(next previous next next calculate previous $(printf 'next %.0s' $(seq 2 49)))
mapfile -t sentence < <("$form_says" sentences 5 3 "${presses[@]}")
if ((${#sentence[@]} != ${#presses[@]})) || printf '%s\n' "${sentence[@]}" | grep -qx ''; then
    give_up "form_says gives a sentence for each of the ${#presses[@]} presses"
fi
sum=$("$form_says" caption Answer 5 3 calculate)
order=$("$form_says" caption Order 5 3 next next)
readonly review_lines=12

# The keys, each once Orca has said what the one before should make it
# say. The first wait that ends without it ends the keys; the checks below
# then report what is missing.
drive() {
    # The focus starts in Text1; Orca names it once it has seen the window.
    if ! poll "$step_wait" said_times "$text1" 1; then
        echo "INFO: Text1 not named within ${step_wait} s; no keys are pressed"
        return 1
    fi
    type_digit 5 || return 1
    press "$text2" Tab || return 1
    type_digit 3 || return 1
    press "${sentence[0]}" Next || return 1
    press "${sentence[1]}" Prior || return 1
    press "${sentence[2]}" Next || return 1
    press "${sentence[3]}" Next || return 1
    press "${sentence[4]}" Return || return 1
    calculated=$(utterances | wc -l)
    # Flat review: the line of the focus, then line by line down, each
    # line once Orca has said the one before; the keypad's 9 is its Page Up.
    local line count
    count=$(utterances | wc -l)
    xdotool key KP_Up
    poll "$step_wait" said_more "$count" || return 1
    for ((line = 0; line < review_lines; line++)); do
        count=$(utterances | wc -l)
        xdotool key KP_Prior
        poll "$step_wait" said_more "$count" || break
    done
    # The keypad's 3, its Page Down: the next character of the line.
    count=$(utterances | wc -l)
    xdotool key KP_Next
    poll "$step_wait" said_more "$count"
    reviewed=$(utterances | wc -l)
    /usr/bin/python3 "$here/atspi_dump.py" "$app_pid" >"$run/atspi.txt" 2>"$run/atspi.err"
    press "$calculate" Tab || return 1
    press "$previous" Tab || return 1
    # Previous at step 2 goes to step 1 and disables itself; Enter presses it.
    press "${sentence[5]}" Return || return 1
    # The focus should be on next now: 47 presses lead to step 48, one more
    # to step 49, where next disables itself.
    local step
    for ((step = 6; step < ${#sentence[@]}; step++)); do
        press "${sentence[step]}" space || return 1
    done
    stepped=$(utterances | wc -l)
    press "$quit" Tab || return 1
    press "$link" Tab || return 1
    press "$credits_title" Return || return 1
    # The box takes keys once it is the active window.
    sleep 1
    press "$link" Escape || return 1
    closed=$(utterances | wc -l)
    # Orca says what comes after the closing, if anything, within a moment.
    sleep 2
    # Round the tab order to the exit button: Text1, Text2, calculate,
    # previous, exit (next is disabled).
    press "$quit" Tab Tab Tab Tab Tab
}
said_more() {
    (($(utterances | wc -l) > $1))
}
calculated=
reviewed=
stepped=
closed=
drive_complete=0
drive && drive_complete=1
# The utterances up to here; the program ends only after them.
driven=$(utterances | wc -l)

# Whether the program has ended; it stays a zombie until waited for.
exited() {
    local state=
    { read -r _ _ state _ <"/proc/$app_pid/stat"; } 2>/dev/null
    [[ -z $state || $state == Z ]]
}
exit_status="not reached"
if ((drive_complete)); then
    xdotool key space
    if poll "$window_wait" exited; then
        wait "$app_pid"
        exit_status=$?
        app_pid=
    else
        exit_status="still running after ${window_wait} s"
    fi
fi
stop_session

# --- the checks ------------------------------------------------------------------------

mapfile -t said < <(utterances | head -n "$driven")
echo "INFO: Orca said ${#said[@]} utterances; the first ones:"
printf '  %s\n' "${said[@]:0:40}"

expect "Orca names the window" "$title"
expect "Orca names Text1, which has the focus at start" "$text1"
expect "Tab: Orca names Text2" "$text2"
first_step=
answer=
expect "next (Page Down): step 1 is spoken" "${sentence[0]}" && first_step=$cursor
expect "previous (Page Up): step 0 is spoken" "${sentence[1]}"
expect "next (Page Down): step 1 again" "${sentence[2]}"
expect "next (Page Down) again: step 2 is spoken" "${sentence[3]}"
expect "calculate (Enter): its sentence is spoken" "${sentence[4]}" && answer=$cursor
# While the steps are spoken the focus stays in Text2: no control is named.
if [[ -z $first_step || -z $answer ]]; then
    fail "no control is named while the steps are spoken (not checked: a sentence is missing)"
else
    named=$(between "$first_step" "$answer" | grep -F -e "$text1" -e "$text2" -e "$calculate" \
        -e "$previous" -e "$next" -e "$quit")
    if [[ -z $named ]]; then
        pass "no control is named while the steps are spoken (the focus stays in Text2)"
    else
        fail "no control is named while the steps are spoken; Orca said: $named"
    fi
fi

# Flat review: the line with the answer's bits reads the sum.
if [[ -z $calculated || -z $reviewed ]]; then
    fail "flat review reads the sum (not checked: the keys stopped early)"
else
    echo "INFO: flat review said:"
    between $((calculated - 1)) "$reviewed" | sed 's/^/  /'
    if between $((calculated - 1)) "$reviewed" | grep -qE "(^| )$sum( |\.?$)"; then
        pass "flat review reads a line with the sum $sum"
    else
        fail "flat review reads a line with the sum $sum"
    fi
    stepped_by_review=$(between $((calculated - 1)) "$reviewed" | grep -xF -f <(printf 'notification %s.\n' "${sentence[@]}"))
    if [[ -z $stepped_by_review ]]; then
        pass "the keypad's review keys (its Page Up and Page Down) step nothing"
    else
        fail "the keypad's review keys step nothing; Orca said: $stepped_by_review"
    fi
fi

# On the accessibility bus: each line of atspi.txt is role, name and text.
if [[ -s $run/atspi.txt ]]; then
    check_eq "on the bus: the window is a frame with its title" \
        "$(grep -m1 -P '^frame\t' "$run/atspi.txt" | cut -f2)" "$title"
    check_eq "on the bus: the sum's label offers the sum as text" \
        "$(grep -m1 -P "^label\t\Q$("$form_says" label Answer)\E\t" "$run/atspi.txt" | cut -f3)" "$sum"
    check_eq "on the bus: the step number's label offers the step as text" \
        "$(grep -m1 -P "^label\t\Q$("$form_says" label Order)\E\t" "$run/atspi.txt" | cut -f3)" "$order"
    bit=$("$form_says" caption 'Ans_Digi(3)' 5 3 calculate)
    check_eq "on the bus: bit 3 of the answer offers its bit as text" \
        "$(grep -m1 -P "^label\t\Q$("$form_says" label 'Ans_Digi(3)')\E\t" "$run/atspi.txt" | cut -f3)" "$bit"
    wires=$(grep -cP '^image\t.+\t-$' "$run/atspi.txt")
    check_eq "on the bus: 57 wires and rings and pictures are images" "$((wires >= 57))" 1
else
    fail "the accessibility bus is read (pyatspi): $(head -5 "$run/atspi.err" 2>/dev/null)"
fi

expect "Tab: Orca names calculate" "$calculate push button"
expect "Tab: Orca names previous" "$previous"
expect "previous disables itself at step 1: Orca names next, which has the focus now" "$next"
expect "... and Enter pressed it: step 1" "${sentence[5]}"
step48=
last=
expect "next to step 48" "${sentence[${#sentence[@]} - 2]}" && step48=$cursor
expect "next disables itself at step 49: Orca names previous, which has the focus now" \
    "$previous"
expect "... and then speaks step 49 and the sum" "${sentence[${#sentence[@]} - 1]}" && last=$cursor
if [[ -z $step48 || -z $last ]]; then
    fail "no other control is named as the focus leaves next (not checked: a sentence is missing)"
else
    others=$(between "$step48" "$last" | grep -F -e "$calculate" -e "$quit" -e "$next")
    if [[ -z $others ]]; then
        pass "no other control is named as the focus leaves next"
    else
        fail "no other control is named as the focus leaves next; Orca said: $others"
    fi
fi

# Each press is spoken once, as the form says it.
spoken=$(printf '%s\n' "${said[@]}" | grep -cxF -f <(printf 'notification %s.\n' "${sentence[@]}" | sort -u))
if ((spoken == ${#presses[@]})); then
    pass "one sentence for each of the ${#presses[@]} presses"
else
    fail "one sentence for each of the ${#presses[@]} presses (Orca spoke $spoken)"
fi

expect "Tab: Orca names the exit button" "$quit"
expect "Tab: Orca names the credits label" "$link"
expect "Enter on it opens the credits box: Orca says its title" "$credits_title"
expect "Esc closes it: Orca names the credits label again" "$link"
if [[ -n $closed ]]; then
    again=$(between $((closed - 1)) "${#said[@]}" | grep -F -f <(printf '%s\n' "${sentence[@]}"))
    if [[ -z $again ]]; then
        pass "no step's sentence is said again as the credits box closes"
    else
        fail "no step's sentence is said again as the credits box closes; Orca said: $again"
    fi
fi
expect "Tab round the window: Orca names the exit button" "$quit"

if [[ $exit_status == 0 ]]; then
    pass "Space on the exit button ends the program with status 0"
else
    fail "Space on the exit button ends the program with status 0 (status: $exit_status)"
    grep -E -A12 'LeakSanitizer|AddressSanitizer|runtime error' "$run/program.log" | head -40
fi

summary
((failed == 0))
