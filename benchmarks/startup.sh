#!/usr/bin/env bash
# Start-up benchmark: the time from exec to the first painted frame and the
# peak resident memory of adder-sim against two yardsticks, all on one
# private Xvfb: bare_window, a bare Qt window of the same size, and
# bare_thai_window, the same window drawing one Thai caption (the floor of
# any Thai program: it loads the fonts too). Prints the medians and the
# ratios adder-sim / bare window against the goals (start-up within 1.3x,
# memory within 1.2x), and adder-sim / Thai floor.
#
# Usage: benchmarks/startup.sh [options] [BUILD_DIR]
#   BUILD_DIR       holds benchmarks/adder-sim-probe, benchmarks/bare_window
#                   and benchmarks/bare_thai_window (default build/release;
#                   configure with -DADDER_SIM_BUILD_BENCHMARKS=ON)
#   --runs N        measured runs of each program (default 15), after one
#                   warm-up run each that is not counted
#   --before DIR    also measure DIR/benchmarks/adder-sim-probe, an earlier
#                   build, in the same runs
#   --phases        print the median time of each phase of the start-up too
#   --timing-only   plain timing: run the programs without the /usr/bin/time
#                   wrapper, and so without memory figures
#   --timeout S     give up on a run after S seconds (default 30)
#   --check         exit with status 3 when a goal is missed
#
# The programs (adder-sim built with its first-frame probe) report their
# first frame on stdout when the environment variable ADDER_SIM_FIRST_FRAME
# is set ("first-frame <ns since start> <CLOCK_REALTIME ns>"), and quit right
# after it when it is "exit"; with ADDER_SIM_PHASES set to the script's
# stamp they also print the end of each phase ("phase <name> <ns since that
# stamp>"). The start-up time is the realtime stamp minus the script's own
# stamp taken just before it starts the program.

set -uo pipefail
export LC_ALL=C # a '.' in $EPOCHREALTIME and in awk's numbers

runs=15
timing_only=false
phases=false
before=
timeout=30
check=false
build=

usage() {
    sed -n '10,23p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
}

while (($#)); do
    case $1 in
    --runs)
        runs=${2:-}
        shift 2 || usage
        ;;
    --timing-only) timing_only=true && shift ;;
    --phases) phases=true && shift ;;
    --before)
        before=${2:-}
        shift 2 || usage
        ;;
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
# The programs, in the order of the table.
names=(bare_window bare_thai_window adder-sim)
programs=("$build/benchmarks/bare_window" "$build/benchmarks/bare_thai_window"
    "$build/benchmarks/adder-sim-probe")
if [[ -n $before ]]; then
    names+=(before)
    programs+=("$before/benchmarks/adder-sim-probe")
fi
for program in "${programs[@]}"; do
    if [[ ! -x $program ]]; then
        echo "startup: $program is missing; build the release preset (it builds the" \
            "benchmarks)" >&2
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
        ADDER_SIM_PHASES="${t0/./}000" \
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

# The times, memory and phase lines of every measured run, a file a program.
for name in "${names[@]}"; do
    : >"$work/$name.ms" >"$work/$name.kib" >"$work/$name.phases"
done
echo "Xvfb on $DISPLAY; $runs runs of each program after a warm-up run"
# The warm-up fills the page cache and the font caches for all.
for program in "${programs[@]}"; do
    run_once "$program" || exit 1
done
for ((i = 1; i <= runs; ++i)); do
    # Take turns, so that drift in the machine's load hits all alike.
    for k in "${!programs[@]}"; do
        run_once "${programs[$k]}" || exit 1
        echo "$run_ms" >>"$work/${names[$k]}.ms"
        echo "$run_kib" >>"$work/${names[$k]}.kib"
        sed -n 's/^phase //p' "$work/out" >>"$work/${names[$k]}.phases"
    done
done

median_of() { # FILE
    sort -g "$1" | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range_of() { # FILE
    sort -g "$1" | sed -n '1p;$p' | paste -sd ' ' | awk '{ print $1 "-" $2 }'
}

declare -A time memory
printf '%-17s %14s %12s %18s\n' program "start-up (ms)" "range" "peak RSS (KiB)"
for name in "${names[@]}"; do
    time[$name]=$(median_of "$work/$name.ms")
    memory[$name]=-
    $timing_only || memory[$name]=$(median_of "$work/$name.kib")
    printf '%-17s %14s %12s %18s\n' "$name" "${time[$name]}" "$(range_of "$work/$name.ms")" \
        "${memory[$name]}"
done

if $phases; then
    echo
    echo "Phases: median end of each, ms since the process started"
    for name in "${names[@]}"; do
        echo "  $name"
        # Phases in the order of their first run, each with its median.
        awk '{ t = $NF; $NF = ""; sub(/ $/, ""); if (!($0 in seen)) seen[$0] = ++n
               printf "%d %s\t%.3f\n", seen[$0], $0, t / 1e6 }' "$work/$name.phases" |
            sort -t $'\t' -k1,1n -k2,2g |
            awk -F '\t' '{ v[$1] = v[$1] " " $2; if (!($1 in at)) { at[$1] = ++n; key[n] = $1 } }
                END { for (i = 1; i <= n; ++i) {
                          k = split(substr(v[key[i]], 2), a, " ")
                          m = k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
                          name = key[i]; sub(/^[0-9]+ /, "", name)
                          printf "    %-30s %8.1f\n", name, m } }'
    done
fi

echo
missed=0
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { # WHAT RATIO GOAL
    if awk -v r="$2" -v g="$3" 'BEGIN { exit !(r <= g) }'; then
        echo "$1: ${2}x (goal ${3}x: met)"
    else
        echo "$1: ${2}x (goal ${3}x: missed)"
        missed=1
    fi
}
verdict "start-up, adder-sim / bare window" "$(ratio "${time[adder-sim]}" "${time[bare_window]}")" 1.30
$timing_only ||
    verdict "memory, adder-sim / bare window" \
        "$(ratio "${memory[adder-sim]}" "${memory[bare_window]}")" 1.20
echo "start-up, adder-sim / Thai floor: $(ratio "${time[adder-sim]}" "${time[bare_thai_window]}")x"
$timing_only ||
    echo "memory, adder-sim / Thai floor: $(ratio "${memory[adder-sim]}" "${memory[bare_thai_window]}")x"
if [[ -n $before ]]; then
    echo "start-up, before / bare window: $(ratio "${time[before]}" "${time[bare_window]}")x"
    $timing_only ||
        echo "memory, before / bare window: $(ratio "${memory[before]}" "${memory[bare_window]}")x"
fi

if $check && ((missed)); then
    exit 3
fi
exit 0
