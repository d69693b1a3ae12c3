#!/usr/bin/env bash
# The window's start-up side by side with the least Qt Widgets program: on a
# virtual display without a window manager, the two are launched in turn,
# A B A B ..., and each time from fork to the X server's MapNotify of their
# window, with their peak memory. Prints the medians and the median ratios.
#
#   ui/benchmarks/startup.sh BUILD_DIR [ROUNDS]      (for example build/release)
set -euo pipefail

build=$1
rounds=${2:-15}
timer=$build/ui/benchmarks/map_timer
floor=$build/ui/benchmarks/least_window
window=$build/ui/quintaro

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

run_all() {
    export QT_QPA_PLATFORM=xcb
    echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
    # Once each first, so that both start from a warm file cache.
    "$timer" "$floor" >/dev/null
    "$timer" "$window" >/dev/null
    local i floor_ms=() floor_kb=() window_ms=() window_kb=() time_ratio=() memory_ratio=()
    for ((i = 0; i < rounds; i++)); do
        read -r fm fk <<<"$("$timer" "$floor")"
        read -r wm wk <<<"$("$timer" "$window")"
        floor_ms+=("$fm") floor_kb+=("$fk") window_ms+=("$wm") window_kb+=("$wk")
        time_ratio+=("$(awk -v a="$wm" -v b="$fm" 'BEGIN { print a / b }')")
        memory_ratio+=("$(awk -v a="$wk" -v b="$fk" 'BEGIN { print a / b }')")
    done
    echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "least window: median $(printf '%s\n' "${floor_ms[@]}" | median) ms, $(printf '%s\n' "${floor_kb[@]}" | median) KiB"
    echo "quintaro:     median $(printf '%s\n' "${window_ms[@]}" | median) ms, $(printf '%s\n' "${window_kb[@]}" | median) KiB"
    echo "quintaro / least window: time $(printf '%s\n' "${time_ratio[@]}" | median), memory $(printf '%s\n' "${memory_ratio[@]}" | median)  (medians of $rounds pairs)"
}

if [ -n "${QUINTARO_ON_VIRTUAL_DISPLAY:-}" ]; then
    run_all
else
    QUINTARO_ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum \
        --server-args="-screen 0 1280x1024x24" "$0" "$@"
fi
