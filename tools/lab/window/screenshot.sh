#!/usr/bin/env bash
# Starts Quintaro Labor on a virtual X display with permanence files, runs
# them with Ctrl+Return and saves a PNG of the window once the answer shows,
# so that the window can be looked at without a display.
#
#   tools/lab/window/screenshot.sh PROGRAM PNG FILE... [-- QT ARGUMENTS]
#
# The environment reaches the program: LANG=de_DE.UTF-8 for German,
# QT_SCALE_FACTOR=2 for 200 %; Qt's own arguments after "--", such as
# "-stylesheet dark.qss"; QUINTARO_SCREENSHOT_SIZE="WIDTH HEIGHT" sizes the
# window. Needs xvfb, xdotool and imagemagick.
set -euo pipefail

program=$(realpath "$1")
output=$(realpath -m "$2")
shift 2

if [[ -z "${QUINTARO_SCREENSHOT_DISPLAY:-}" ]]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 2560x1800x24" \
        env QUINTARO_SCREENSHOT_DISPLAY=1 "$0" "$program" "$output" "$@"
fi

"$program" "$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Quintaro Labor$' | head -n 1)
if [[ -n "${QUINTARO_SCREENSHOT_SIZE:-}" ]]; then
    xdotool windowsize --sync "$window" ${QUINTARO_SCREENSHOT_SIZE}
fi
sleep 1
xdotool windowfocus --sync "$window" key ctrl+Return
sleep "${QUINTARO_SCREENSHOT_WAIT:-6}"
import -window "$window" "$output"
