# Sourced by the scripts that need a private X server (the end-to-end test,
# the start-up benchmark).
#
# start_xvfb WIDTH HEIGHT LOG: starts Xvfb on the first free display from
# :91 to :99 with one WIDTHxHEIGHTx24 screen at 96 dpi, waits until it
# answers, and sets xvfb_pid and exports DISPLAY. Returns 1 when none starts.
# The caller stops it (kill "$xvfb_pid") on exit.

xvfb_pid=

start_xvfb() {
    local width=$1 height=$2 log=$3 n
    for n in $(seq 91 99); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        # -noreset: the server must not reset (and refuse clients for a moment)
        # whenever its last client goes, as between two runs of a program.
        Xvfb ":$n" -screen 0 "${width}x${height}x24" -nolisten tcp -noreset -dpi 96 \
            >"$log" 2>&1 &
        xvfb_pid=$!
        local deadline=$((SECONDS + 10))
        while kill -0 "$xvfb_pid" 2>/dev/null && ((SECONDS < deadline)); do
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        # Lost the display to another server, or it hangs: try the next.
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    return 1
}
