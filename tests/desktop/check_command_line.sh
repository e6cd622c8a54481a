#!/usr/bin/env bash
# The built program's exit statuses and messages: --help and --version,
# refused --scale values and options, and starting without a graphical
# display. Every case ends before a window would open; none needs a display.
#
# Usage: check_command_line.sh path/to/adder-sim VERSION
# A run that has not ended after COMMAND_LINE_WAIT seconds (default 60; the
# program has opened its window after all) is stopped and fails.

set -uo pipefail

program=${1:?usage: check_command_line.sh path/to/adder-sim VERSION}
version=${2:?usage: check_command_line.sh path/to/adder-sim VERSION}
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../e2e/lsan.supp"
wait_limit=${COMMAND_LINE_WAIT:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/adder-sim-command-line.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

passed=0
failed=0

# check NAME STATUS STDOUT THAI ENGLISH [VAR=VALUE...] -- [ARGUMENT...]
#
# Runs the program without any display or platform in its environment but
# the VAR=VALUEs, and checks its exit status and its output. STDOUT is text
# that standard output contains ("" for none at all). With THAI and ENGLISH
# set, standard error is exactly two lines, the first containing THAI and
# the second ENGLISH; with both "", standard error is empty.
check() {
    local name=$1 status=$2 out=$3 thai=$4 english=$5
    shift 5
    local assignments=()
    while (($#)) && [[ $1 != -- ]]; do
        assignments+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        -u QT_SCALE_FACTOR -u ADDER_SIM_FITTED_SCALE XDG_RUNTIME_DIR="$work/runtime" \
        "${assignments[@]}" timeout -k 5 "$wait_limit" "$program" "$@" \
        >"$work/out" 2>"$work/err" </dev/null
    local got=$? problems=()
    ((got == status)) || problems+=("status $got, want $status")
    if [[ -z $out ]]; then
        [[ -s $work/out ]] && problems+=("standard output is not empty")
    elif ! grep -qF -- "$out" "$work/out"; then
        problems+=("standard output lacks '$out'")
    fi
    if [[ -z $thai && -z $english ]]; then
        [[ -s $work/err ]] && problems+=("standard error is not empty")
    else
        local lines
        lines=$(wc -l <"$work/err")
        ((lines == 2)) || problems+=("standard error has $lines lines, want 2")
        local first second
        first=$(sed -n 1p "$work/err")
        second=$(sed -n 2p "$work/err")
        [[ $first == "adder-sim: "*"$thai"* ]] || problems+=("Thai line lacks '$thai'")
        [[ $second == "adder-sim: "*"$english"* ]] || problems+=("English line lacks '$english'")
    fi
    if ((${#problems[@]} == 0)); then
        echo "PASS: $name"
        passed=$((passed + 1))
    else
        echo "FAIL: $name: ${problems[*]}"
        sed 's/^/  stdout: /' "$work/out"
        sed 's/^/  stderr: /' "$work/err"
        failed=$((failed + 1))
    fi
}

# --help and --version work without a display.
check "--help" 0 "Usage: adder-sim [options]" "" "" -- --help
check "--help names --scale" 0 "--scale <FACTOR>" "" "" -- --help
check "-h in Thai" 0 "วิธีใช้: adder-sim [ตัวเลือก]" "" "" -- -h
check "-v" 0 "adder-sim $version" "" "" -- -v
check "--version" 0 "adder-sim $version" "" "" -- --version
if [[ $(<"$work/out") == "adder-sim $version" ]]; then
    echo "PASS: --version prints only 'adder-sim $version'"
    passed=$((passed + 1))
else
    echo "FAIL: --version prints only 'adder-sim $version' (got '$(<"$work/out")')"
    failed=$((failed + 1))
fi

# Help that reaches no one is a failure: a full device, a closed output.
for option in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$option" >/dev/full 2>"$work/err" </dev/null
    got=$?
    if ((got == 1)) && grep -q "cannot write to standard output" "$work/err"; then
        echo "PASS: $option to a full device ends with status 1 and says so"
        passed=$((passed + 1))
    else
        echo "FAIL: $option to a full device: status $got, stderr '$(<"$work/err")'"
        failed=$((failed + 1))
    fi
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$option" >&- 2>"$work/err" </dev/null
    got=$?
    if ((got == 1)) && grep -q "cannot write to standard output" "$work/err"; then
        echo "PASS: $option with standard output closed ends with status 1 and says so"
        passed=$((passed + 1))
    else
        echo "FAIL: $option with standard output closed: status $got, stderr '$(<"$work/err")'"
        failed=$((failed + 1))
    fi
done

# A refused --scale ends with status 2, before the display is looked for.
for value in abc "" nan 2x; do
    check "--scale '$value'" 2 "" "ค่าของ --scale" \
        "--scale takes a number from 1 to 4 in steps of 0.25, or max, not \"$value\"" -- \
        --scale "$value"
done
check "--scale 2,5" 2 "" "ต้องใช้จุดคั่นทศนิยม" "such as 2.5, not \"2,5\"" -- --scale 2,5
check "--scale 5" 2 "" "ระหว่าง 1 ถึง 4" "--scale must be from 1 to 4, not \"5\"" -- --scale 5
check "--scale 0.75" 2 "" "ระหว่าง 1 ถึง 4" "not \"0.75\"" -- --scale 0.75
check "--scale 1.3" 2 "" "ต้องเพิ่มทีละ 0.25" "steps of 0.25, such as 1.25 or 1.5" -- --scale 1.3
check "--scale=3.1" 2 "" "ต้องเพิ่มทีละ 0.25" "such as 3 or 3.25" -- --scale=3.1
check "--scale without a value" 2 "" "ต้องมีค่าตามหลัง" "--scale needs a value" -- --scale
check "--scale 1e309" 2 "" "ระหว่าง 1 ถึง 4" "--scale must be from 1 to 4, not \"1e309\"" -- \
    --scale 1e309
check "--scale inf" 2 "" "ระหว่าง 1 ถึง 4" "--scale must be from 1 to 4, not \"inf\"" -- --scale inf

# Every refused argument is refused before the display is looked for, and
# before the program would start itself again at a fitted scale (whose note
# would make more than two lines).
check "unknown option without a display" 2 "" "ไม่รู้จักตัวเลือก --bogus" \
    "unknown option --bogus (see adder-sim --help)" -- --bogus
check "a word after a valid scale" 2 "" "ไม่รับอาร์กิวเมนต์" "unexpected argument \"extra\"" \
    QT_QPA_PLATFORM=offscreen -- --scale 2 extra
check "-display without a value" 2 "" "-display ต้องมีค่าตามหลัง" "-display needs a value" -- \
    -display
check "-platform without a value" 2 "" "-platform ต้องมีค่าตามหลัง" "-platform needs a value" -- \
    -platform

# A platform Qt has no plugin for: status 1 and our message, not Qt's abort.
check "QT_QPA_PLATFORM=nonsense" 1 "" "ไม่มีปลั๊กอินแพลตฟอร์มชื่อ \"nonsense\"" \
    "cannot open a window (Qt has no platform plugin \"nonsense\"; there are" \
    QT_QPA_PLATFORM=nonsense --
check "-platform nonsense" 1 "" "\"nonsense\"" "Qt has no platform plugin \"nonsense\"" -- \
    -platform nonsense
# No graphical display: status 1 and what to do, not Qt's abort.
no_display_thai="ไม่พบจอแสดงผลแบบกราฟิก"
no_display="no graphical display found"
check "no DISPLAY, no WAYLAND_DISPLAY" 1 "" \
    "$no_display_thai (ไม่ได้ตั้งค่า DISPLAY หรือ WAYLAND_DISPLAY) โปรดเปิดโปรแกรมนี้จากเมนูหรือเทอร์มินัลบนหน้าจอเดสก์ท็อป" \
    "$no_display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it inside a desktop session" --
check "a valid --scale without a display" 1 "" "$no_display_thai" "$no_display" -- --scale 2
check "DISPLAY with no server" 1 "" "$no_display_thai" \
    "$no_display (cannot connect to the X display \":59321\")" DISPLAY=:59321 --
check "QT_QPA_PLATFORM=xcb without DISPLAY" 1 "" "$no_display_thai" \
    "$no_display (DISPLAY is not set)" QT_QPA_PLATFORM=xcb --
# Without Qt's Wayland plugin (not among the packages the program needs) the
# plugin is missing; with it, the compositor.
if compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*" >/dev/null; then
    check "Wayland with no compositor" 1 "" "$no_display_thai" \
        "$no_display (cannot connect to the Wayland display \"$work/runtime/wayland-9\")" \
        QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-9 --
else
    check "Wayland without Qt's Wayland plugin" 1 "" "ไม่มีปลั๊กอินแพลตฟอร์มชื่อ \"wayland\"" \
        "cannot open a window (Qt has no platform plugin \"wayland\"" \
        QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-9 --
fi

# What QApplication leaves of the arguments is refused after it has taken
# Qt's own options. The offscreen platform needs no display: these runs get
# past the check for one and end before the window.
check "unknown option" 2 "" "ไม่รู้จักตัวเลือก --bogus" \
    "unknown option --bogus (see adder-sim --help)" QT_QPA_PLATFORM=offscreen -- --bogus
check "unexpected word" 2 "" "ไม่รับอาร์กิวเมนต์" "unexpected argument \"sums.txt\"" \
    QT_QPA_PLATFORM=offscreen -- sums.txt
check "Qt's -platform is Qt's" 2 "" "ไม่รับอาร์กิวเมนต์" "unexpected argument \"extra\"" \
    -- -platform offscreen extra

echo "$passed passed, $failed failed"
((failed == 0))
