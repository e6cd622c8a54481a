# The checks the end-to-end scripts share: sourced, not run. Counts what
# passed and failed in $passed and $failed.
# shellcheck shell=bash

passed=0
failed=0

pass() {
    echo "PASS: $1"
    passed=$((passed + 1))
}

fail() {
    echo "FAIL: $1"
    failed=$((failed + 1))
}

# check_eq DESCRIPTION GOT WANT
check_eq() {
    if [[ $2 == "$3" ]]; then
        pass "$1"
    else
        fail "$1 (got '$2', want '$3')"
    fi
}

summary() {
    echo "$passed passed, $failed failed"
}

# Ends the run early when the rest cannot go on.
give_up() {
    fail "$1"
    echo "the remaining checks cannot run"
    summary
    exit 1
}

# poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.1
    done
}

# Twips (15 to a pixel) to logical pixels, to the nearest pixel, like
# layout::toPixels.
px() {
    echo $(((2 * $1 + 15) / 30))
}

# require_tools NAME TOOL...: ends the run with status 2 when a tool is
# missing.
require_tools() {
    local name=$1 tool
    shift
    for tool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$name: $tool is missing; run scripts/setup" >&2
            exit 2
        fi
    done
}

# start_work NAME VAR...: makes the work folder $work. At the exit it calls
# work_cleanup where the script defines one, ends the processes whose ids
# the variables VAR hold, and removes the folder when every check passed
# (else says where it is kept).
start_work() {
    local name=$1
    shift
    work=$(mktemp -d "${TMPDIR:-/tmp}/adder-sim-$name.XXXXXX")
    work_pids=("$@")
    trap end_work EXIT
    trap 'exit 130' INT TERM
}

end_work() {
    local var
    declare -F work_cleanup >/dev/null && work_cleanup
    for var in "${work_pids[@]}"; do
        [[ -n ${!var:-} ]] && kill "${!var}" 2>/dev/null
    done
    wait 2>/dev/null
    if ((failed == 0)); then
        rm -rf "$work"
    else
        echo "screenshots and logs kept in $work"
    fi
}
