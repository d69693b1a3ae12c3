#!/usr/bin/env bash
# The window's start-up side by side with the least Qt Widgets program: on a
# virtual display without a window manager, the two are launched in turn,
# A B A B ..., and each time from fork to the X server's MapNotify of their
# window, with their peak memory. Prints the medians and the median ratios.
#
#   ui/benchmarks/startup.sh BUILD_DIR [ROUNDS [PROGRAM]]   (for example build/release)
#
# PROGRAM is the window to time, the main window (BUILD_DIR/ui/quintaro) unless given.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/medians.sh"

build=$1
rounds=${2:-15}
timer=$build/ui/benchmarks/map_timer
floor=$build/ui/benchmarks/least_window
window=${3:-$build/ui/quintaro}
name=$(basename "$window")


run_all() {
    export QT_QPA_PLATFORM=xcb
    echo "load average before: $(load_average)"
    # Once each first, so that both start from a warm file cache.
    "$timer" "$floor" >/dev/null
    "$timer" "$window" >/dev/null
    local i floor_ms=() floor_kb=() window_ms=() window_kb=() time_ratio=() memory_ratio=()
    for ((i = 0; i < rounds; i++)); do
        read -r fm fk <<<"$("$timer" "$floor")"
        read -r wm wk <<<"$("$timer" "$window")"
        floor_ms+=("$fm") floor_kb+=("$fk") window_ms+=("$wm") window_kb+=("$wk")
        time_ratio+=("$(ratio "$wm" "$fm")")
        memory_ratio+=("$(ratio "$wk" "$fk")")
    done
    echo "load average after:  $(load_average)"
    echo "least window: median $(median "${floor_ms[@]}") ms, $(median "${floor_kb[@]}") KiB"
    echo "$name: median $(median "${window_ms[@]}") ms, $(median "${window_kb[@]}") KiB"
    echo "$name / least window: time $(median "${time_ratio[@]}"), memory $(median "${memory_ratio[@]}")  (medians of $rounds pairs)"
}

if [ -n "${QUINTARO_ON_VIRTUAL_DISPLAY:-}" ]; then
    run_all
else
    QUINTARO_ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum \
        --server-args="-screen 0 1280x1024x24" "$0" "$@"
fi
