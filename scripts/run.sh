#!/usr/bin/env bash
# Sets everything up, builds, and runs Dorvane. On a machine without a display
# it runs the program on a virtual display, saves a screenshot once the window
# shows, closes the window with Esc and reports the exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
program=$PWD/build/default/src/dorvane

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

source tests/lib/harness.sh
start_xvfb
trap stop_xvfb EXIT
"$program" &
pid=$!
window=$(wait_for_window "$pid" 60) || { echo "run: the window did not show" >&2; kill "$pid"; exit 1; }
# The home page comes from the network, and nothing on the screen tells a
# page still loading from one that is done: give it a fixed time to paint.
sleep "${DORVANE_SCREENSHOT_DELAY:-4}"
screenshot=$PWD/build/screenshot.png
import -window root "$screenshot"
echo "Screenshot of the window: $screenshot"
close_with_escape "$window" "$pid" 30 || { echo "run: the program did not end after Esc" >&2; exit 1; }
echo "Closed with Esc; exit code $EXIT_STATUS"
exit "$EXIT_STATUS"
