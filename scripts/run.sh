#!/usr/bin/env bash
# Sets everything up, builds, and runs Dorvane, as an ordinary user: the
# program refuses root, so run by root it starts as the tests' system user
# (tests/lib/harness.sh, ordinary_user), from a run directory of its own with
# scratch XDG folders. On a machine without a display it runs the program on
# a virtual display, saves a screenshot once the window shows, closes the
# window with Esc and reports the exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default
program=$PWD/build/default/src/dorvane

source tests/lib/harness.sh
prepare_run "$program"

if [ -n "${DISPLAY:-}" ]; then
  # the display's cookie, for a user other than the one who owns the session
  if ((${#RUN_AS[@]})) && [ -n "$(xauth list "$DISPLAY" 2>/dev/null)" ]; then
    xauth extract - "$DISPLAY" | xauth -f "$WORK/home/.Xauthority" merge -
    give_to_ordinary_user "$WORK/home"
    export XAUTHORITY=$WORK/home/.Xauthority
  fi
  status=0
  "${RUN_AS[@]}" "${PROGRAM_COMMAND[@]}" || status=$?
  exit "$status"
fi

start_xvfb
start_program
# The home page comes from the network, and nothing on the screen tells a
# page still loading from one that is done: give it a fixed time to paint.
sleep "${DORVANE_SCREENSHOT_DELAY:-4}"
screenshot=$PWD/build/screenshot.png
import -window root "$screenshot"
echo "Screenshot of the window: $screenshot"
close_with_escape "$WINDOW" "$APP_PID" 30 || { echo "run: the program did not end after Esc" >&2; exit 1; }
echo "Closed with Esc; exit code $EXIT_STATUS"
exit "$EXIT_STATUS"
