#!/usr/bin/env bash
# The page (adder-sim.html) in Chromium under the Orca screen reader (see
# orca_session.sh for the session: its own process namespace, X server,
# D-Bus session and Orca). Chromium runs with --force-renderer-accessibility
# on the private X server; the page is driven from the keyboard only, and
# what Orca says is checked against what the form says (form_says):
#   - as the page loads from the address bar the focus is in Text1 in focus
#     mode: the first digit typed goes into the box, not to Orca as a
#     browse-mode command;
#   - after 5 and 3, Page Down twice and Enter in Text2 speak the sentences
#     of step 1, step 2 and the calculation, each once;
#   - no name is said twice in a row in one utterance ("X X");
#   - the keypad's Page Down (its 3 with Num Lock off) steps nothing;
#   - Enter on a focused button (previous) presses it;
#   - the credits label opens the credits box with Enter; Esc closes it, and
#     no step's sentence is said again;
#   - after the exit button and the notice's restart button, both pressed
#     with Enter, the focus is in Text1 again and the first digit is typed;
#     then step 1, step 0 (Page Up) and steps 1, 2 and 3 are spoken.
#
# Usage: run_orca_page.sh path/to/adder-sim.html path/to/form_says
# Needs what run_orca.sh needs, and chromium.

set -uo pipefail

tag=run_orca_page
page=${1:?usage: run_orca_page.sh path/to/adder-sim.html path/to/form_says}
form_says=${2:?usage: run_orca_page.sh path/to/adder-sim.html path/to/form_says}
if [[ ! -r $page || ! -x $form_says ]]; then
    echo "$tag: no page at $page or no form_says at $form_says" >&2
    exit 2
fi
if ! command -v chromium >/dev/null 2>&1; then
    echo "$tag: chromium is missing; run scripts/setup --web" >&2
    exit 2
fi
page=$(realpath "$page")
form_says=$(realpath "$form_says")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=SCRIPTDIR/orca_session.sh
source "$here/orca_session.sh"
in_own_namespace "$@"
start_orca

# --- the browser ---------------------------------------------------------------------

sandbox=()
[[ $(id -u) == 0 ]] && sandbox=(--no-sandbox) # Chromium's sandbox refuses to run as root
# A Thai page in a browser of another language: Chromium may offer to translate it, in
# an alert that Orca reads in place of the page's title. The feature switch alone does
# not always keep it away; the profile's preference does.
mkdir -p "$run/chromium/Default"
echo '{"translate": {"enabled": false}}' >"$run/chromium/Default/Preferences"
chromium "${sandbox[@]}" --force-renderer-accessibility --user-data-dir="$run/chromium" \
    --no-first-run --no-default-browser-check --disable-gpu --disable-background-networking \
    --disable-component-update --disable-sync --disable-features=Translate \
    --window-size=1200,1000 --window-position=0,0 about:blank >"$run/chromium.log" 2>&1 &
app_pid=$!
blank_shown() {
    said_times "about:blank" 1 || said_times "Chromium" 1
}
poll "$window_wait" blank_shown || give_up "Orca names Chromium's window within ${window_wait} s"
# The page is loaded from the address bar, as a teacher opens it; after it,
# the exit button's window.close() is refused, as for every page that a
# script did not open, and the notice with its restart button stays.
sleep 2
xdotool key ctrl+l
sleep 1
xdotool type --delay 20 "file://$page"
xdotool key Return

readonly title='โปรแกรมจำลองวงจรบวกเลข :'
readonly credits_title='เกี่ยวกับผู้สร้าง !!'
text1=$("$form_says" widget Text1)
text2=$("$form_says" widget Text2)
previous=$("$form_says" widget Command2)
next=$("$form_says" widget Command3)
quit=$("$form_says" widget Command4)
link=$("$form_says" label Label4)
presses=(next next calculate previous)
mapfile -t sentence < <("$form_says" sentences 5 3 "${presses[@]}")
mapfile -t after_restart < <("$form_says" sentences 6 1 next previous next next next)

# Chromium shows the page and Orca has named the box with the focus.
if ! poll "$window_wait" said_times "$text1" 1; then
    give_up "Orca names Text1 within ${window_wait} s of Chromium's start"
fi
pass "Orca names Text1 as the page loads"
loaded=$(utterances | wc -l)
# Orca reads on for a moment after the load; the keys wait for it to end.
sleep 3

drive() {
    type_digit 5 || return 1
    press "$text2" Tab || return 1
    type_digit 3 || return 1
    press "${sentence[0]}" Next || return 1
    press "${sentence[1]}" Next || return 1
    press "${sentence[2]}" Return || return 1
    press "$previous" Tab Tab || return 1
    # The keypad's 3, Page Down with Num Lock off: Orca's, not the page's.
    keypad=$(utterances | wc -l)
    xdotool key KP_Next
    sleep 2
    keypad_done=$(utterances | wc -l)
    press "${sentence[3]}" Return || return 1
    press "$quit" Tab || return 1
    press "$link" Tab || return 1
    press "$credits_title" Return || return 1
    sleep 1
    closing=$(utterances | wc -l)
    xdotool key Escape
    sleep 3
    closed=$(utterances | wc -l)
    press "$quit" shift+Tab || return 1
    # The exit button shows the notice, with the focus on its button; that
    # button starts the program again with the focus in Text1.
    ended=$(utterances | wc -l)
    xdotool key Return
    sleep 3
    press "$text1" Return || return 1
    sleep 2
    # 6 would be Orca's key for the next heading of level 6 in browse mode.
    type_digit 6 || return 1
    press "$text2" Tab || return 1
    type_digit 1 || return 1
    press "${after_restart[0]}" Next || return 1
    press "${after_restart[1]}" Prior || return 1
    local i
    for i in 2 3 4; do
        press "${after_restart[i]}" Next || return 1
    done
}
keypad=
keypad_done=
closing=
closed=
ended=
drive_complete=0
drive && drive_complete=1
driven=$(utterances | wc -l)
stop_session

# --- the checks ------------------------------------------------------------------------

mapfile -t said < <(utterances | head -n "$driven")
echo "INFO: Orca said ${#said[@]} utterances:"
printf '  %s\n' "${said[@]}"

expect "Orca names the page by its title" "$title"
expect "Orca names Text1, which has the focus as the page loads" "$text1"
expect "Tab: Orca names Text2, after 5 was typed into Text1" "$text2"
expect "next (Page Down): step 1 is spoken (both digits were typed)" "${sentence[0]}"
expect "next (Page Down) again: step 2 is spoken" "${sentence[1]}"
expect "calculate (Enter): its sentence is spoken" "${sentence[2]}"
expect "Tab Tab: Orca names previous" "$previous"
expect "Enter on previous presses it: step 1" "${sentence[3]}"
expect "Tab: Orca names the exit button" "$quit"
expect "Tab: Orca names the credits label" "$link"
expect "Enter on it opens the credits box: Orca says its title" "$credits_title"
expect "after the restart Orca names Text1" "$text1"
expect "the first digits after the restart are typed: step 1 of 6 + 1" "${after_restart[0]}"
expect "Page Up: step 0" "${after_restart[1]}"
expect "Page Down: step 1" "${after_restart[2]}"
expect "Page Down: step 2" "${after_restart[3]}"
expect "Page Down: step 3" "${after_restart[4]}"

# Each sentence once for each press, and no doubled name.
for ((i = 0; i < ${#sentence[@]}; i++)); do
    want=1
    [[ ${sentence[i]} == "${sentence[0]}" ]] && want=2 # step 1 is spoken twice (next, previous)
    [[ $i == 3 ]] && continue
    count=$(printf '%s\n' "${said[@]}" | grep -cF -- "${sentence[i]}")
    check_eq "'${sentence[i]}' is said once for each press" "$count" "$want"
done
doubled=$(printf '%s\n' "${said[@]}" | grep -P '(^| )(\S.{3,}?) \2( |\.|$)' | grep -vP '^[0-9 ]+$')
if [[ -z $doubled ]]; then
    pass "no name is said twice in a row"
else
    fail "no name is said twice in a row; Orca said: $doubled"
fi
if [[ -n $keypad && -n $keypad_done ]]; then
    stepped=$(between $((keypad - 1)) "$keypad_done" | grep -F -f <(printf '%s\n' "${sentence[@]}"))
    check_eq "the keypad's Page Down steps nothing" "$stepped" ""
else
    fail "the keypad's Page Down steps nothing (not checked: the keys stopped early)"
fi
if [[ -n $closing && -n $closed ]]; then
    again=$(between $((closing - 1)) "$closed" | grep -F -f <(printf '%s\n' "${sentence[@]}"))
    check_eq "no step's sentence is said again as the credits box closes" "$again" ""
else
    fail "no step's sentence is said again as the credits box closes (not checked)"
fi

summary
((failed == 0))
