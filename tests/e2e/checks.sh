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
