#!/usr/bin/env bash
# What the player sees of the window from its map on: on a virtual display,
# without a window manager and then with one (twm), the window is launched
# ROUNDS times and its place on the screen grabbed every 2 ms (first_frames).
# Each run prints: grabs, distinct frames, unpainted frames, frames of the
# settled window, frames of other content. Other content (the design board,
# "Anfangssaldo: 0") must never be seen: the totals line says how often it was.
#
#   ui/benchmarks/first_frames.sh BUILD_DIR [ROUNDS]  (for example build/release)
set -euo pipefail

build=$1
rounds=${2:-10}
grabber=$build/ui/benchmarks/first_frames
window=$build/ui/quintaro
# The input box and its surroundings below the menu bar, where the focus
# arrives and the cursor blinks.
input_box=60,20,50,36

if ! command -v twm >/dev/null; then
    echo "first_frames.sh needs twm (scripts/setup.sh installs it)" >&2
    exit 1
fi

run_all() {
    export QT_QPA_PLATFORM=xcb
    local label other=0 blank=0 runs=0
    for label in "no window manager" "twm"; do
        local wm=""
        if [ "$label" = twm ]; then
            # Windows go where they ask to be, without asking the user.
            local rc
            rc=$(mktemp)
            # Xvfb has only its built-in "fixed" font.
            printf 'UsePPosition "on"\nRandomPlacement\nNoGrabServer\n' >"$rc"
            printf '%sFont "fixed"\n' Title Resize Menu Icon IconManager >>"$rc"
            twm -f "$rc" >/dev/null 2>&1 &
            wm=$!
            sleep 1
        fi
        echo "$label:"
        local i
        for ((i = 0; i < rounds; i++)); do
            read -r grabs distinct unpainted settled others <<<"$("$grabber" -i "$input_box" "$window")"
            echo "  grabs $grabs  distinct $distinct  unpainted $unpainted  settled $settled  other content $others"
            other=$((other + others))
            blank=$((blank + unpainted))
            runs=$((runs + 1))
        done
        if [ -n "$wm" ]; then
            kill "$wm"
            wait "$wm" 2>/dev/null || true
        fi
    done
    echo "total over $runs runs: $blank unpainted frames, $other frames of other content"
}

if [ -n "${QUINTARO_ON_VIRTUAL_DISPLAY:-}" ]; then
    run_all
else
    QUINTARO_ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum \
        --server-args="-screen 0 1280x1024x24" "$0" "$@"
fi
