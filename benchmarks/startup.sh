#!/usr/bin/env bash
# Start-up benchmark: the time from exec to the first pixels and the peak
# resident memory of adder-sim against two yardsticks, all on one private
# Xvfb with one private session bus, as a desktop has: bare_window, a bare Qt
# window of the same size, and bare_thai_window, the same window drawing one
# Thai caption (the floor of any Thai program: it loads the fonts too).
#
# Each run is timed three ways, in ms since the script started the program:
# when the X server maps its window and when the first drawing into the
# window reaches the server (both as first_pixels sees them: MapNotify and
# the window's first DamageNotify), and the program's own stamp after its
# first frame. The programs take turns run by run; a round is RUNS runs of
# each. Prints the medians of all runs with their range, and the ratios
# adder-sim / bare window and adder-sim / Thai floor as the median of the
# rounds' ratios with their range over the rounds, against the goals
# (first pixels within 1.3x the bare window and 1.1x the Thai floor, memory
# within 1.2x the bare window).
#
# Usage: benchmarks/startup.sh [options] [BUILD_DIR]
#   BUILD_DIR         holds benchmarks/adder-sim-probe, bare_window,
#                     bare_thai_window and first_pixels (default
#                     build/release; configure with -DADDER_SIM_BUILD_BENCHMARKS=ON)
#   --runs N          measured runs of each program in a round (default 10)
#   --rounds R        rounds (default 3), after one warm-up run each
#   --before DIR      also measure DIR/benchmarks/adder-sim-probe, an earlier
#                     build, in the same runs
#   --phases          print the median time of each phase of the start-up too
#   --instructions    also count each program's instructions to its first
#                     frame and the font engines it sets up, once, under
#                     valgrind's callgrind (about 3 s a program)
#   --no-session-bus  run without a session bus: each program then starts
#                     one of its own (D-Bus autolaunch), as before
#   --timing-only     plain timing: run the programs without the /usr/bin/time
#                     wrapper, and so without memory figures
#   --timeout S       give up on a run after S seconds (default 30)
#   --check           exit with status 3 when a goal is missed
#
# The programs (adder-sim built with its first-frame probe) report their
# first frame on stdout when the environment variable ADDER_SIM_FIRST_FRAME
# is set ("first-frame <ns since start> <CLOCK_REALTIME ns>"), and quit right
# after it when it is "exit"; with ADDER_SIM_PHASES set to the script's
# stamp they also print the end of each phase ("phase <name> <ns since that
# stamp>"). Every time is a realtime stamp minus the script's own stamp
# taken just before it starts the program.

set -uo pipefail
export LC_ALL=C # a '.' in $EPOCHREALTIME and in awk's numbers

runs=10
rounds=3
timing_only=false
phases=false
instructions=false
session_bus=true
before=
timeout=30
check=false
build=

usage() {
    sed -n '19,36p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
}

while (($#)); do
    case $1 in
    --runs)
        runs=${2:-}
        shift 2 || usage
        ;;
    --rounds)
        rounds=${2:-}
        shift 2 || usage
        ;;
    --timing-only) timing_only=true && shift ;;
    --phases) phases=true && shift ;;
    --instructions) instructions=true && shift ;;
    --no-session-bus) session_bus=false && shift ;;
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
[[ $runs =~ ^[1-9][0-9]*$ && $rounds =~ ^[1-9][0-9]*$ && $timeout =~ ^[1-9][0-9]*$ ]] || usage

root=$(cd "$(dirname "$0")/.." && pwd)
build=${build:-$root/build/release}
# The programs, in the order of the tables.
names=(bare_window bare_thai_window adder-sim)
programs=("$build/benchmarks/bare_window" "$build/benchmarks/bare_thai_window"
    "$build/benchmarks/adder-sim-probe")
if [[ -n $before ]]; then
    names+=(before)
    programs+=("$before/benchmarks/adder-sim-probe")
fi
watcher=$build/benchmarks/first_pixels
for program in "${programs[@]}" "$watcher"; do
    if [[ ! -x $program ]]; then
        echo "startup: $program is missing; build the release preset (it builds the" \
            "benchmarks)" >&2
        exit 2
    fi
done
tools=(Xvfb xdpyinfo)
$timing_only || tools+=(/usr/bin/time)
$session_bus && tools+=(dbus-daemon)
$instructions && tools+=(valgrind callgrind_annotate)
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "startup: $tool is missing; run scripts/setup" >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/adder-sim-startup.XXXXXX")
xvfb_pid=
bus_pid=
run_pid=
watcher_pid=
# shellcheck disable=SC2317 # called by the trap
cleanup() {
    [[ -n $run_pid ]] && kill "$run_pid" 2>/dev/null
    [[ -n $watcher_pid ]] && kill "$watcher_pid" 2>/dev/null
    [[ -n $bus_pid ]] && kill "$bus_pid" 2>/dev/null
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

# The environment of every run: no desktop's settings, the private runtime
# folder and, unless told otherwise, the private session bus.
run_env=(env -u XDG_CURRENT_DESKTOP -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE
    -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u DBUS_SESSION_BUS_ADDRESS
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime")
if $session_bus; then
    # One bus for the whole run; the services it starts (the accessibility
    # bus, when a program asks for it) stay up from run to run, as on a desktop.
    if ! dbus-daemon --session --fork --address="unix:path=$work/runtime/bus" \
        --print-pid=3 3>"$work/bus.pid" >"$work/bus.log" 2>&1; then
        echo "startup: no session bus would start" >&2
        sed 's/^/  /' "$work/bus.log" >&2
        exit 1
    fi
    bus_pid=$(<"$work/bus.pid")
    run_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/bus")
fi

# Stamps of "$work/watch" (first_pixels) in ms since T0_US; sets map_ms and
# damage_ms, or returns 1.
read_watch() {
    local t0_us=$1 tag stamp
    map_ms='' damage_ms=''
    while read -r tag stamp; do
        case $tag in
        map) map_ms=$(awk -v a="$stamp" -v b="$t0_us" 'BEGIN { printf "%.1f", (a / 1000 - b) / 1000 }') ;;
        damage) damage_ms=$(awk -v a="$stamp" -v b="$t0_us" 'BEGIN { printf "%.1f", (a / 1000 - b) / 1000 }') ;;
        esac
    done <"$work/watch"
    [[ -n $map_ms && -n $damage_ms ]]
}

# One run of PROGRAM; sets run_ms (the program's stamp), map_ms, damage_ms and
# run_kib (peak RSS, or "-").
run_once() {
    local program=$1 wrapper=()
    $timing_only || wrapper=(/usr/bin/time -f %M -o "$work/rss")
    rm -f "$work/out" "$work/rss" "$work/watch"
    "$watcher" "$timeout" >"$work/watch" 2>"$work/watch.err" &
    watcher_pid=$!
    # It watches for the next window once it says so.
    until [[ -s $work/watch ]] || ! kill -0 "$watcher_pid" 2>/dev/null; do
        sleep 0.002
    done
    if [[ $(head -1 "$work/watch") != ready ]]; then
        echo "startup: first_pixels does not watch the X server:" >&2
        sed 's/^/  /' "$work/watch.err" >&2
        return 1
    fi
    local t0=$EPOCHREALTIME
    "${run_env[@]}" ADDER_SIM_FIRST_FRAME=exit ADDER_SIM_PHASES="${t0/./}000" \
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
    wait "$watcher_pid"
    local watched=$?
    watcher_pid=
    local tag stamp t0_us=${t0/./}
    read -r tag _ stamp <"$work/out"
    if [[ $tag != first-frame || ! $stamp =~ ^[0-9]+$ ]]; then
        echo "startup: $(basename "$program") (status $status) printed no first-frame line" >&2
        sed 's/^/  /' "$work/err" >&2
        return 1
    fi
    if ((watched != 0)) || ! read_watch "$t0_us"; then
        echo "startup: the X server saw no window of $(basename "$program") mapped and drawn" >&2
        sed 's/^/  /' "$work/watch.err" >&2
        return 1
    fi
    run_ms=$(awk -v a="$stamp" -v b="$t0_us" 'BEGIN { printf "%.1f", (a / 1000 - b) / 1000 }')
    run_kib=-
    $timing_only || run_kib=$(<"$work/rss")
}

median_of() { # FILE
    sort -g "$1" | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range_of() { # FILE
    sort -g "$1" | sed -n '1p;$p' | paste -sd ' ' | awk '{ print $1 "-" $2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# The measures, each a file a program and a round: the program's stamp, the
# window's map, its first damage, the peak RSS.
measures=(damage map stamp kib)
declare -A title=([damage]="first pixels" [map]="window mapped" [stamp]="program's stamp"
    [kib]="peak RSS")
bus_note="a private session bus"
$session_bus || bus_note="no session bus (each program autolaunches one)"
echo "Xvfb on $DISPLAY, $bus_note; $rounds rounds of $runs runs of each program," \
    "taking turns, after a warm-up run each"
# The warm-up fills the page cache and the font caches for all, and starts
# the services the programs ask the bus for.
for program in "${programs[@]}"; do
    run_once "$program" || exit 1
done
for ((r = 1; r <= rounds; ++r)); do
    for name in "${names[@]}"; do
        for measure in "${measures[@]}"; do
            : >"$work/$name.$measure.$r"
        done
    done
    for ((i = 1; i <= runs; ++i)); do
        # Take turns, so that drift in the machine's load hits all alike.
        for k in "${!programs[@]}"; do
            run_once "${programs[$k]}" || exit 1
            name=${names[$k]}
            echo "$damage_ms" >>"$work/$name.damage.$r"
            echo "$map_ms" >>"$work/$name.map.$r"
            echo "$run_ms" >>"$work/$name.stamp.$r"
            echo "$run_kib" >>"$work/$name.kib.$r"
            sed -n 's/^phase //p' "$work/out" >>"$work/$name.phases"
        done
    done
done
$timing_only && measures=(damage map stamp)

# The medians of all runs, with their range.
echo
echo "Medians of all $((rounds * runs)) runs (range); times in ms since exec, memory in KiB"
printf '%-17s' program
for measure in "${measures[@]}"; do
    printf ' %24s' "${title[$measure]}"
done
echo
declare -A all
for name in "${names[@]}"; do
    printf '%-17s' "$name"
    for measure in "${measures[@]}"; do
        cat "$work/$name.$measure".* >"$work/$name.$measure.all"
        all[$name.$measure]=$(median_of "$work/$name.$measure.all")
        printf ' %24s' "${all[$name.$measure]} ($(range_of "$work/$name.$measure.all"))"
    done
    echo
done

# Each round's ratio of medians; their median and range over the rounds.
# Sets ratio_median and ratio_range.
round_ratios() { # NAME BASE MEASURE
    : >"$work/ratios"
    for ((r = 1; r <= rounds; ++r)); do
        ratio "$(median_of "$work/$1.$3.$r")" "$(median_of "$work/$2.$3.$r")" >>"$work/ratios"
        echo >>"$work/ratios"
    done
    ratio_median=$(median_of "$work/ratios" | awk '{ printf "%.2f", $1 }')
    ratio_range=$(range_of "$work/ratios")
}

echo
echo "Ratios: the median of the $rounds rounds' ratios of medians (range over the rounds)"
printf '%-27s' ""
for measure in "${measures[@]}"; do
    printf ' %24s' "${title[$measure]}"
done
echo
declare -A ratios
compared=(adder-sim)
[[ -n $before ]] && compared+=(before)
for name in "${compared[@]}"; do
    for base in bare_window bare_thai_window; do
        label="$name / bare window"
        [[ $base == bare_thai_window ]] && label="$name / Thai floor"
        printf '%-27s' "$label"
        for measure in "${measures[@]}"; do
            round_ratios "$name" "$base" "$measure"
            ratios[$name.$base.$measure]=$ratio_median
            printf ' %24s' "$ratio_median ($ratio_range)"
        done
        echo
    done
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

if $instructions; then
    declare -A counted engines
    for k in "${!programs[@]}"; do
        name=${names[$k]}
        rm -f "$work/callgrind".*
        # Counted from exec to the probe's adder_sim_first_frame(): the first
        # dump; the quitting after it goes to the second.
        if ! "${run_env[@]}" ADDER_SIM_FIRST_FRAME=exit valgrind --tool=callgrind \
            --dump-before=adder_sim_first_frame --callgrind-out-file="$work/callgrind" \
            "${programs[$k]}" >"$work/out" 2>"$work/err"; then
            echo "startup: $name did not run under valgrind" >&2
            sed 's/^/  /' "$work/err" >&2
            exit 1
        fi
        # A build without adder_sim_first_frame() (an earlier one) is counted
        # to its end, its quitting included: marked with a "+".
        dump=$work/callgrind.1 mark=
        [[ -s $dump ]] || dump=$work/callgrind mark=+
        counted[$name]=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$dump")$mark
        # The font engines set up: the calls of the set-up, summed over its
        # callers ("< caller (Nx)" lines above the function's own "*" line).
        engines[$name]=$(callgrind_annotate --tree=caller --threshold=100 "$dump" 2>/dev/null |
            sed -n 's/.* < .*(\([0-9]*\)x).*/\1/p; /\* .*QFontconfigDatabase::setupFontEngine/p; /^ *$/p' |
            awk '/^[0-9]+$/ { calls += $1; next }
                 /setupFontEngine/ { total += calls }
                 { calls = 0 } END { print total + 0 }')
    done
    echo
    echo "Instructions to the first frame (callgrind, one run each; + to the end of the run)"
    printf '%-17s %16s %12s %14s\n' program instructions "/ floor" "font engines"
    for name in "${names[@]}"; do
        printf '%-17s %16s %12s %14s\n' "$name" "${counted[$name]}" \
            "$(ratio "${counted[$name]%+}" "${counted[bare_thai_window]}")" "${engines[$name]}"
    done
fi

echo
missed=0
verdict() { # WHAT RATIO GOAL
    if awk -v r="$2" -v g="$3" 'BEGIN { exit !(r <= g) }'; then
        echo "$1: ${2}x (goal ${3}x: met)"
    else
        echo "$1: ${2}x (goal ${3}x: missed)"
        missed=1
    fi
}
verdict "first pixels, adder-sim / bare window" "${ratios[adder-sim.bare_window.damage]}" 1.30
verdict "first pixels, adder-sim / Thai floor" "${ratios[adder-sim.bare_thai_window.damage]}" 1.10
$timing_only ||
    verdict "memory, adder-sim / bare window" "${ratios[adder-sim.bare_window.kib]}" 1.20

if $check && ((missed)); then
    exit 3
fi
exit 0
