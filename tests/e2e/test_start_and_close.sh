#!/usr/bin/env bash
# The program starts, writes its two carried files whole, shows its window
# centred on the screen, ignores Shift+Esc and closes on Esc with exit status 0.
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
prepare_run "$@"
start_xvfb
start_program

# centred: the frame's outer 992 x 656 placed in the middle of the 1280 x 800
# screen. Under Wine the X window is that whole frame; on Linux it is the
# client area, 984 x 624, at the frame's place (no window manager frames it here)
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
size=984x624
[ "$WINDOWS_EDITION" = 1 ] && size=992x656
[ "$X,$Y ${WIDTH}x$HEIGHT" = "144,72 $size" ] || fail "the window is ${WIDTH}x$HEIGHT at $X,$Y, not $size at 144,72"

check_whole "$LIBRARY_FILE" "$CARRIED_LIBRARY" 88576
check_whole "$SKIN_FILE" "$REPO_DIR/assets/kiss.she" 13192

xdotool key shift+Escape
sleep 1  # time to close, which it must not
kill -0 "$APP_PID" 2>/dev/null || fail "Shift+Esc closed the window"

xdotool key Escape
wait_for_exit 30
expect_exit_status 0 "after Esc"
echo "start and close: ok"
