#!/usr/bin/env bash
# Start-up benchmark: the time from exec to the first painted frame and the
# peak resident memory of adder-sim against bare_window, a bare Qt window of
# the same size, both on a private Xvfb. Prints the medians and the ratios
# adder-sim / bare against the goals: start-up within 1.3x, memory within
# 1.2x.
#
# Usage: benchmarks/startup.sh [options] [BUILD_DIR]
#   BUILD_DIR       holds benchmarks/adder-sim-probe and benchmarks/bare_window
#                   (default build/release; configure with
#                   -DADDER_SIM_BUILD_BENCHMARKS=ON)
#   --runs N        measured runs of each program (default 9), after one
#                   warm-up run each that is not counted
#   --timing-only   plain timing: run the programs without the /usr/bin/time
#                   wrapper, and so without memory figures
#   --timeout S     give up on a run after S seconds (default 30)
#   --check         exit with status 3 when a goal is missed
#
# Both programs (adder-sim built with its first-frame probe) report their first frame on stdout when the environment
# variable ADDER_SIM_FIRST_FRAME is set ("first-frame <ns since start>
# <CLOCK_REALTIME ns>"), and quit right after it when it is "exit". The
# start-up time is that realtime stamp minus the script's own stamp taken
# just before it starts the program.

set -uo pipefail
export LC_ALL=C # a '.' in $EPOCHREALTIME and in awk's numbers

runs=9
timing_only=false
timeout=30
check=false
build=

usage() {
    sed -n '8,17p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
}

while (($#)); do
    case $1 in
    --runs)
        runs=${2:-}
        shift 2 || usage
        ;;
    --timing-only) timing_only=true && shift ;;
    --timeout)
        timeout=${2:-}
        shift 2 || usage
        ;;
    --check) check=true && shift ;;
    -h | --help) usage ;;
    -*) usage ;;
    *)
        build=$1
        shift
        ;;
    esac
done
[[ $runs =~ ^[1-9][0-9]*$ && $timeout =~ ^[1-9][0-9]*$ ]] || usage

root=$(cd "$(dirname "$0")/.." && pwd)
build=${build:-$root/build/release}
adder=$build/benchmarks/adder-sim-probe
bare=$build/benchmarks/bare_window
for program in "$adder" "$bare"; do
    if [[ ! -x $program ]]; then
        echo "startup: $program is missing; build the targets adder-sim and bare_window" \
            "with -DADDER_SIM_BUILD_BENCHMARKS=ON" >&2
        exit 2
    fi
done
tools=(Xvfb xdpyinfo)
$timing_only || tools+=(/usr/bin/time)
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "startup: $tool is missing; run scripts/setup" >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/adder-sim-startup.XXXXXX")
xvfb_pid=
run_pid=
# shellcheck disable=SC2317 # called by the trap
cleanup() {
    [[ -n $run_pid ]] && kill "$run_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# shellcheck source=../scripts/lib/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/xvfb.sh"

if ! start_xvfb 1280 1024 "$work/xvfb.log"; then
    echo "startup: no Xvfb would start" >&2
    exit 1
fi
mkdir -m 700 "$work/runtime"

# One run of PROGRAM; sets run_ms (start-up) and run_kib (peak RSS, or "-").
run_once() {
    local program=$1 wrapper=()
    $timing_only || wrapper=(/usr/bin/time -f %M -o "$work/rss")
    rm -f "$work/out" "$work/rss"
    local t0=$EPOCHREALTIME
    env -u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
        -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" ADDER_SIM_FIRST_FRAME=exit \
        "${wrapper[@]}" "$program" >"$work/out" 2>"$work/err" &
    run_pid=$!
    local deadline=$((SECONDS + timeout))
    while kill -0 "$run_pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.02
    done
    if kill -0 "$run_pid" 2>/dev/null; then
        local children=() child
        # The program under /usr/bin/time, then time itself.
        read -r -a children <"/proc/$run_pid/task/$run_pid/children" 2>/dev/null
        for child in "${children[@]}"; do
            kill "$child" 2>/dev/null
        done
        kill "$run_pid"
        wait "$run_pid" 2>/dev/null
        run_pid=
        echo "startup: $(basename "$program") did not quit after its first frame within" \
            "${timeout} s; does it carry the ADDER_SIM_FIRST_FRAME hook?" >&2
        return 1
    fi
    wait "$run_pid"
    local status=$?
    run_pid=
    local tag stamp
    read -r tag _ stamp <"$work/out"
    if [[ $tag != first-frame || ! $stamp =~ ^[0-9]+$ ]]; then
        echo "startup: $(basename "$program") (status $status) printed no first-frame line" >&2
        sed 's/^/  /' "$work/err" >&2
        return 1
    fi
    local t0_us=${t0/./}
    run_ms=$(awk -v a="$stamp" -v b="$t0_us" 'BEGIN { printf "%.1f", (a / 1000 - b) / 1000 }')
    run_kib=-
    $timing_only || run_kib=$(<"$work/rss")
}

median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

range() {
    printf '%s\n' "$@" | sort -g | sed -n '1p;$p' | paste -sd ' ' | awk '{ print $1 "-" $2 }'
}

bare_ms=() bare_kib=() adder_ms=() adder_kib=()
echo "Xvfb on $DISPLAY; $runs runs of each program after a warm-up run"
# The warm-up fills the page cache and the font caches for both.
run_once "$bare" && run_once "$adder" || exit 1
for ((i = 1; i <= runs; ++i)); do
    # Alternate the two so that drift in the machine's load hits both alike.
    run_once "$bare" || exit 1
    bare_ms+=("$run_ms") bare_kib+=("$run_kib")
    run_once "$adder" || exit 1
    adder_ms+=("$run_ms") adder_kib+=("$run_kib")
done

bare_t=$(median "${bare_ms[@]}")
adder_t=$(median "${adder_ms[@]}")
printf '%-12s %14s %12s %18s\n' program "start-up (ms)" "range" "peak RSS (KiB)"
if $timing_only; then
    bare_m=- adder_m=-
else
    bare_m=$(median "${bare_kib[@]}")
    adder_m=$(median "${adder_kib[@]}")
fi
printf '%-12s %14s %12s %18s\n' bare_window "$bare_t" "$(range "${bare_ms[@]}")" "$bare_m"
printf '%-12s %14s %12s %18s\n' adder-sim "$adder_t" "$(range "${adder_ms[@]}")" "$adder_m"

missed=0
verdict() { # NAME RATIO GOAL
    if awk -v r="$2" -v g="$3" 'BEGIN { exit !(r <= g) }'; then
        echo "$1 ratio adder-sim/bare: ${2}x (goal ${3}x: met)"
    else
        echo "$1 ratio adder-sim/bare: ${2}x (goal ${3}x: missed)"
        missed=1
    fi
}
verdict start-up "$(awk -v a="$adder_t" -v b="$bare_t" 'BEGIN { printf "%.2f", a / b }')" 1.30
if ! $timing_only; then
    verdict memory "$(awk -v a="$adder_m" -v b="$bare_m" 'BEGIN { printf "%.2f", a / b }')" 1.20
fi

if $check && ((missed)); then
    exit 3
fi
exit 0
