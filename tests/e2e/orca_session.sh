# The screen-reader tests' shared part: sourced, not run, by run_orca.sh (the
# desktop program) and run_orca_page.sh (the page in Chromium).
#
# Each test runs in a process namespace of its own (unshare --pid --fork
# --mount-proc, which needs root): there Orca's check for another Orca of
# the same user (pgrep) sees only the test's processes, so the test never
# sees, replaces or ends a screen reader that the user runs, and two tests
# may run at once. Without root, or where the namespace cannot be made, the
# test is skipped (status 77). The private X server is started outside the
# namespace, where Xvfb can tell the displays in use by their lock files'
# processes, and stopped there when the test has ended.
#
# In the namespace: a D-Bus session with the accessibility bus and Orca
# writing a debug log, in which Orca records every utterance as a "SPEECH
# OUTPUT: '...'" line whether or not a sound device exists. Orca's start-up
# under a bare X server fails now and then (no greeting: Orca ends itself
# when its start-up outlasts its own timeout); such a start is tried again,
# up to ORCA_ATTEMPTS times (default 3).
#
# The caller sets tag (for messages), sets app_pid for the process it
# drives, and calls in_own_namespace "$@" first.
# shellcheck shell=bash

readonly bus_launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb xdpyinfo xdotool dbus-run-session orca unshare "$bus_launcher"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tag: $tool is missing; run scripts/setup" >&2
        exit 2
    fi
done
if [[ ! -x /usr/lib/speech-dispatcher-modules/sd_dummy ]]; then
    echo "$tag: speech-dispatcher's dummy module is missing; run scripts/setup" >&2
    exit 2
fi

export LC_ALL=C.UTF-8 # the Thai utterances in Orca's log are UTF-8
readonly attempts=${ORCA_ATTEMPTS:-3}
readonly window_wait=${ORCA_WAIT:-60}
readonly step_wait=${ORCA_STEP_WAIT:-20}
readonly greeting_wait=20

# shellcheck source=SCRIPTDIR/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# in_own_namespace "$@": outside the namespace, starts the X server, runs
# the calling script again inside a new process namespace with the same
# arguments, stops the X server and exits with the script's status; inside,
# returns.
in_own_namespace() {
    if [[ ${ADDER_SIM_ORCA_NAMESPACE:-} == 1 ]]; then
        if pgrep -x orca >/dev/null; then
            give_up "no Orca runs in the test's own process namespace"
        fi
        return 0
    fi
    if [[ $(id -u) != 0 ]]; then
        echo "SKIP: $tag runs Orca in a process namespace of its own, which needs root" \
            "(unshare --pid --fork --mount-proc); not run, so as not to meet a screen reader" \
            "of this user"
        exit 77
    fi
    if ! unshare --pid --fork --mount-proc true 2>/dev/null; then
        echo "SKIP: $tag: no process namespace can be made here" \
            "(unshare --pid --fork --mount-proc fails); Orca is not started"
        exit 77
    fi
    local outer_work status
    outer_work=$(mktemp -d "${TMPDIR:-/tmp}/adder-sim-orca-x.XXXXXX")
    # shellcheck source=SCRIPTDIR/../../scripts/lib/xvfb.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.sh"
    if ! start_xvfb 1280 1024 "$outer_work/xvfb.log"; then
        echo "FAIL: Xvfb starts on a free display"
        exit 1
    fi
    echo "Xvfb on $DISPLAY"
    ADDER_SIM_ORCA_NAMESPACE=1 unshare --pid --fork --mount-proc --kill-child \
        "$BASH" "$0" "$@"
    status=$?
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    rm -rf "$outer_work"
    exit "$status"
}

work=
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
    [[ -n $work ]] || return 0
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
    sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *[[{].*$/\1/p" "$run/orca.log" 2>/dev/null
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

# start_orca: a session in which Orca has greeted, or gives up.
start_orca() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/adder-sim-orca.XXXXXX")
    local attempt=0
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
}

# --- the checks ----------------------------------------------------------------

# said: the utterances up to the end of the keys, set by the caller.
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
