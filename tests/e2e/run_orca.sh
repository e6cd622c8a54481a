#!/usr/bin/env bash
# adder-sim under the Orca screen reader. Starts its own Xvfb, a D-Bus
# session with the accessibility bus, and Orca writing a debug log, in which
# Orca records every utterance as a "SPEECH OUTPUT: '...'" line whether or
# not a sound device exists. Drives the program from the keyboard only and
# checks what Orca would say, in order:
#   - the window title and the name of Text1 as the program starts, then
#     the name of Text2 after Tab;
#   - after typing 5 and 3, the sentence of step 1 and of step 2 for two
#     presses of Page Down (next), and the sentence of step 49 with the sum
#     8 for Enter (calculate), each once, the focus staying in Text2;
#   - previous (Command2) pressed with Space at step 2 disables itself and
#     the focus goes to next (Command3): Orca names next, then step 1;
#   - next pressed at step 48 disables itself and the focus goes to
#     previous: Orca names previous, then step 49 with the sum;
#   - Tab and Space on the exit button end the program with status 0 (under
#     the sanitizer build: no leak or error report).
# Orca's start-up under a bare X server fails now and then (no greeting, no
# speech at all: Orca ends itself when its start-up outlasts its own
# timeout); such a start is tried again, up to ORCA_ATTEMPTS times
# (default 3), and counts as a failure when every attempt fails.
#
# Orca allows one Orca a user, whatever the session: it will not start
# beside another, and "orca --replace" would kill the other user's Orca. So
# runs of this script take turns through a lock file, and a run fails when
# an Orca it did not start is running.
#
# Usage: run_orca.sh path/to/adder-sim
# Needs xvfb x11-utils xdotool procps dbus-daemon at-spi2-core orca
# speech-dispatcher speech-dispatcher-audio-plugins libao4. Waits poll;
# ORCA_WAIT (seconds, default 60) bounds the wait for the program's window
# and ORCA_STEP_WAIT (default 20) the wait for each utterance.

set -uo pipefail

program=${1:?usage: run_orca.sh path/to/adder-sim}
if [[ ! -x $program ]]; then
    echo "run_orca: $program is not an executable" >&2
    exit 2
fi
program=$(realpath "$program")
readonly bus_launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb xdpyinfo xdotool dbus-run-session orca "$bus_launcher"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "run_orca: $tool is missing; run scripts/setup" >&2
        exit 2
    fi
done
if [[ ! -x /usr/lib/speech-dispatcher-modules/sd_dummy ]]; then
    echo "run_orca: speech-dispatcher's dummy module is missing; run scripts/setup" >&2
    exit 2
fi

export LC_ALL=C.UTF-8 # the Thai utterances in Orca's log are UTF-8
here=$(cd "$(dirname "$0")" && pwd)
# Under the sanitizer build: leaks of system libraries only (see lsan.supp).
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp"
readonly attempts=${ORCA_ATTEMPTS:-3}
readonly window_wait=${ORCA_WAIT:-60}
readonly step_wait=${ORCA_STEP_WAIT:-20}
readonly greeting_wait=20
readonly lock_file=${TMPDIR:-/tmp}/adder-sim-orca.lock
readonly lock_wait=600

# shellcheck source=SCRIPTDIR/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/adder-sim-orca.XXXXXX")
xvfb_pid=
session_pid=
launcher_pid=
orca_pid=
app_pid=
run=

# Ends a process of ours: TERM, then KILL if it is still there after a
# few seconds.
stop() {
    local pid=$1 i
    [[ -n $pid ]] || return 0
    kill "$pid" 2>/dev/null || return 0
    for i in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# speech-dispatcher runs on by itself after Orca has gone; it leaves its
# process id in the run's runtime directory.
stop_speech_dispatcher() {
    local pidfile=$run/runtime/speech-dispatcher/pid/speech-dispatcher.pid pid
    [[ -n $run && -r $pidfile ]] || return 0
    pid=$(<"$pidfile")
    [[ $pid =~ ^[0-9]+$ ]] && kill "$pid" 2>/dev/null
}

# Everything of one attempt, last started first.
stop_session() {
    stop "$app_pid"
    app_pid=
    stop "$orca_pid"
    orca_pid=
    stop_speech_dispatcher
    stop "$launcher_pid"
    launcher_pid=
    # dbus-run-session ends the session bus, and itself, once the process it
    # runs has ended.
    if [[ -n $run && -s $run/bus-holder ]]; then
        stop "$(<"$run/bus-holder")"
    fi
    stop "$session_pid"
    session_pid=
    unset DBUS_SESSION_BUS_ADDRESS
}

cleanup() {
    stop_session
    stop "$xvfb_pid"
    if ((failed == 0)); then
        rm -rf "$work"
    else
        echo "logs kept in $work"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- what Orca says ------------------------------------------------------------

# Every utterance of the run so far, one a line, without Orca's quotes and
# voice settings.
utterances() {
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p" "$run/orca.log" 2>/dev/null
}

# said_times TEXT COUNT: whether COUNT or more utterances contain TEXT.
said_times() {
    (($(utterances | grep -cF -- "$1") >= $2))
}

# Whether the utterance count of TEXT has grown past the count before the
# last key press, as set by press.
said_again() {
    said_times "$1" $((before + 1))
}

# press TEXT KEY...: counts the utterances containing TEXT, presses the keys
# and waits until Orca says TEXT once more; returns 1 if it does not within
# step_wait seconds. The checks read the whole log afterwards.
press() {
    local text=$1
    shift
    before=$(utterances | grep -cF -- "$text")
    xdotool key --clearmodifiers "$@"
    poll "$step_wait" said_again "$text" && return 0
    echo "INFO: no '$text' within ${step_wait} s after $*; no more keys are pressed"
    return 1
}

# type_digit DIGIT: types DIGIT into the focused control and waits for
# Orca's echo of the key, like press.
type_digit() {
    echoed() { (($(utterances | grep -cxF -- "$1 ") > before)); }
    before=$(utterances | grep -cxF -- "$1 ")
    xdotool type "$1"
    poll "$step_wait" echoed "$1" && return 0
    echo "INFO: no echo of '$1' within ${step_wait} s; no more keys are pressed"
    return 1
}

# --- the X server and the session ------------------------------------------------

exec 9>"$lock_file"
flock -w "$lock_wait" 9 || give_up "no other run of run_orca.sh holds $lock_file for ${lock_wait} s"
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    give_up "no Orca of this user runs already (pids $(pgrep -u "$(id -u)" -x orca | xargs))"
fi

# shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
start_xvfb 1280 1024 "$work/xvfb.log" || give_up "Xvfb starts on a free display"
echo "Xvfb on $DISPLAY"

greeted() {
    grep -qF "SPEECH OUTPUT: 'Screen reader on.'" "$run/orca.log" 2>/dev/null
}

orca_running() {
    kill -0 "$orca_pid" 2>/dev/null
}

# start_session N: a fresh D-Bus session, accessibility bus and Orca, with
# their own runtime, settings and home directories under attempt-N. Returns
# 1 when Orca has not greeted within greeting_wait seconds.
start_session() {
    run=$work/attempt-$1
    mkdir -p "$run"
    mkdir -m 700 "$run/runtime"
    mkdir -p "$run/config/speech-dispatcher" "$run/data" "$run/cache" "$run/home" "$run/orca"
    export XDG_RUNTIME_DIR=$run/runtime XDG_CONFIG_HOME=$run/config XDG_DATA_HOME=$run/data
    export XDG_CACHE_HOME=$run/cache HOME=$run/home
    # No dconf: settings live in memory and vanish with the run.
    export GSETTINGS_BACKEND=memory
    # speech-dispatcher with its dummy voice and libao's null output: Orca
    # starts its speech without a sound device and without loading the
    # thousands of voices of espeak-ng, whose listing can outlast Orca's
    # start-up timeout.
    cat >"$run/config/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
EOF
    echo default_driver=null >"$HOME/.libao"
    # Orca writes its debug log through a buffer, and the waits below read
    # the log while Orca runs: every line must reach the file at once. Orca
    # runs orca-customizations.py from its settings directory at start-up.
    cat >"$run/orca/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF

    # The session bus lives as long as the process started inside it; that
    # process writes out the bus's address and then waits.
    # shellcheck disable=SC2016 # expanded by the inner shell
    dbus-run-session -- sh -c 'echo $$ >"$2"; echo "$DBUS_SESSION_BUS_ADDRESS" >"$1"; exec sleep 100000' \
        sh "$run/bus-address" "$run/bus-holder" >"$run/dbus.log" 2>&1 &
    session_pid=$!
    bus_known() { [[ -s $run/bus-address ]]; }
    poll 10 bus_known || return 1
    DBUS_SESSION_BUS_ADDRESS=$(<"$run/bus-address")
    export DBUS_SESSION_BUS_ADDRESS

    "$bus_launcher" --launch-immediately >"$run/bus-launcher.log" 2>&1 &
    launcher_pid=$!
    orca --user-prefs "$run/orca" --debug-file "$run/orca.log" >"$run/orca.out" 2>&1 &
    orca_pid=$!
    local deadline=$((SECONDS + greeting_wait))
    until greeted; do
        if ! orca_running || ((SECONDS >= deadline)); then
            return 1
        fi
        sleep 0.1
    done
    return 0
}

attempt=0
until ((attempt >= attempts)); do
    attempt=$((attempt + 1))
    if start_session "$attempt"; then
        break
    fi
    echo "INFO: attempt $attempt: Orca did not greet; starting it again"
    stop_session
    run=
done
if [[ -z $run ]]; then
    give_up "Orca greets ('Screen reader on.') within $attempts attempts"
fi
pass "Orca greets ('Screen reader on.'), attempt $attempt of at most $attempts"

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

readonly title='โปรแกรมจำลองวงจรบวกเลข :'
readonly text1='ตัวเลขตัวแรก ไม่เกินสองหลัก'
readonly text2='ตัวเลขตัวที่สอง ไม่เกินสองหลัก'
readonly calculate='คำนวณ'
readonly previous='ลำดับที่ผ่านมา'
readonly next='ลำดับต่อไป'
readonly quit='จบการทำงาน'
# 5 + 3: step 1 is the OR of the bits 0, step 2 their AND, the carry into
# bit 1; step 49, the last, writes the carry out of bit 3. Calculate speaks
# of no step: it leaves the counter as it is.
readonly step1='ลำดับที่ 1 ส่วนของบิต 0 เกตออร์ รับ 1 กับ 1 ได้ 1'
readonly step2='ลำดับที่ 2 ส่วนของบิต 0 เกตแอนด์ รับ 1 กับ 1 ตัวทดไปบิต 1 คือ 1'
readonly step49='ลำดับที่ 49 ส่วนของบิต 3 เกตออร์ รับ 0 กับ 0 ตัวทดออกจากบิต 3 คือ 0 ครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 8'
readonly calculated='คำนวณครบทุกเกตแล้ว ผลบวกในฐานสิบคือ 8'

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
    press "$step1" Next || return 1
    press "$step2" Next || return 1
    press "$calculated" Return || return 1
    press "$calculate" Tab || return 1
    press "$previous" Tab || return 1
    # Previous at step 2 goes to step 1 and disables itself.
    press "$step1" space || return 1
    # The focus should be on next now: 47 presses lead to step 48, one more
    # to step 49, where next disables itself.
    local step
    for step in $(seq 2 48); do
        press "ลำดับที่ $step ส่วนของบิต " space || return 1
    done
    press "$step49" space
}
drive_complete=0
drive && drive_complete=1
# The utterances up to here; the exit button is named only after them.
driven=$(utterances | wc -l)

# Whether the program has ended; it stays a zombie until waited for.
exited() {
    local state=
    { read -r _ _ state _ <"/proc/$app_pid/stat"; } 2>/dev/null
    [[ -z $state || $state == Z ]]
}
exit_status="not reached"
if ((drive_complete)) && press "$quit" Tab; then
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
printf '  %s\n' "${said[@]:0:22}"

cursor=-1
# expect DESCRIPTION TEXT: the next utterance after the last expected one
# that contains TEXT; moves on to it.
expect() {
    local i
    for ((i = cursor + 1; i < ${#said[@]}; i++)); do
        if [[ ${said[i]} == *"$2"* ]]; then
            pass "$1 (utterance $((i + 1)): '${said[i]}')"
            cursor=$i
            return 0
        fi
    done
    fail "$1 (no utterance containing '$2' after utterance $((cursor + 1)))"
    return 1
}

# The utterances between two positions (exclusive) of the said array.
between() {
    local i
    for ((i = $1 + 1; i < $2; i++)); do
        echo "${said[i]}"
    done
}

expect "Orca names the window" "$title"
expect "Orca names Text1, which has the focus at start" "$text1"
expect "Tab: Orca names Text2" "$text2"
first_step=
answer=
expect "next (Page Down): step 1 is spoken" "$step1" && first_step=$cursor
expect "next (Page Down) again: step 2 is spoken" "$step2"
expect "calculate (Enter): the sum 8 is spoken" "$calculated" && answer=$cursor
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
expect "Tab: Orca names calculate" "$calculate"
expect "Tab: Orca names previous" "$previous"
expect "previous disables itself at step 1: Orca names next, which has the focus now" "$next"
expect "... and then speaks step 1" "$step1"
step48=
last=
expect "next to step 48" "ลำดับที่ 48 ส่วนของบิต " && step48=$cursor
expect "next disables itself at step 49: Orca names previous, which has the focus now" \
    "$previous"
expect "... and then speaks step 49 and the sum 8" "$step49" && last=$cursor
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

# Each press is spoken once: 52 presses of next, previous and calculate
# (2 + 1 + 1 + 47 + 1), one sentence each.
sentences=$(printf '%s\n' "${said[@]}" | grep -cE -e 'ลำดับที่ [0-9]+ ส่วนของบิต [0-3] ' -e "$calculated")
if ((sentences == 52)); then
    pass "one sentence for each of the 52 presses"
else
    fail "one sentence for each of the 52 presses (Orca spoke $sentences)"
fi
if printf '%s\n' "${said[@]}" | grep -qF -- "$quit"; then
    fail "the exit button is never named (the focus never reaches it)"
elif ((!drive_complete)); then
    fail "the exit button is never named (not checked: the keys stopped early)"
else
    pass "the exit button is never named (the focus never reaches it)"
fi

if [[ $exit_status == 0 ]]; then
    pass "Tab to the exit button and Space end the program with status 0"
else
    fail "Tab to the exit button and Space end the program with status 0 (status: $exit_status)"
    grep -E -A12 'LeakSanitizer|AddressSanitizer|runtime error' "$run/program.log" | head -40
fi

summary
((failed == 0))
