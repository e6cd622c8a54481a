# Sourced by the scripts that need a private X server (the end-to-end tests,
# the start-up benchmark).
#
# start_xvfb WIDTH HEIGHT LOG [DEPTH]: starts Xvfb with one WIDTHxHEIGHT
# screen of DEPTH bits per pixel (24 unless given) at 96 dpi on a display number the server picks itself among the free ones
# (so that several scripts can start one at the same moment), waits until it
# answers, and sets xvfb_pid and exports DISPLAY. Returns 1 when none starts.
# The caller stops it (kill "$xvfb_pid") on exit.

xvfb_pid=

start_xvfb() {
    local width=$1 height=$2 log=$3 depth=${4:-24} number_file
    number_file=$(mktemp "${TMPDIR:-/tmp}/xvfb-display.XXXXXX") || return 1
    # -displayfd: the server takes the first free display number and
    # writes its number when it is ready for clients. -noreset: it must not
    # reset (and refuse clients for a moment) whenever its last client goes,
    # as between two runs of a program.
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x${depth}" -nolisten tcp -noreset -dpi 96 \
        3>"$number_file" >"$log" 2>&1 &
    xvfb_pid=$!
    local deadline=$((SECONDS + 10)) number=
    while kill -0 "$xvfb_pid" 2>/dev/null && ((SECONDS < deadline)); do
        number=$(tr -dc '0-9' <"$number_file")
        if [[ -n $number ]] && xdpyinfo -display ":$number" >/dev/null 2>&1; then
            rm -f "$number_file"
            export DISPLAY=":$number"
            return 0
        fi
        sleep 0.05
    done
    rm -f "$number_file"
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    return 1
}
