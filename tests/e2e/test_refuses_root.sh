#!/usr/bin/env bash
# Started as root, the program refuses: its stop box saying so, then exit
# status 255; its main window never shows, and no web engine process starts.
# Run by an ordinary user the test is root in a user namespace of its own
# (unshare --map-root-user), where the program's effective user id is 0 too;
# where that cannot be made it is skipped (77).
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
prepare_run "$@"
if [ "$(id -u)" = 0 ]; then
  RUN_AS=()
else
  unshare --user --map-root-user true 2>/dev/null || {
    echo "SKIP: no user namespace to be root in"
    exit 77
  }
  RUN_AS=(unshare --user --map-root-user)
fi
start_xvfb
mark_our_processes

launch_program
box_or_end() {
  [ -z "$(main_window "$APP_PID")" ] || fail "the main window showed"
  [ -n "$(window_titled "$APP_PID" 错误)" ] || ! kill -0 "$APP_PID" 2>/dev/null
}
wait_until 60 box_or_end || fail "no error box"
box=$(window_titled "$APP_PID" 错误)
[ -n "$box" ] || fail "ended without a box: $(cat "$WORK/program.out")"
sleep 1 # time for the window or the engine to start behind the box, which they must not
[ -z "$(main_window "$APP_PID")" ] || fail "the main window showed behind the box"
case " $(our_processes) " in *:QtWebEngineProc*) fail "the web engine started: $(our_processes)" ;; esac
import -window root "$WORK/root-box.png"
xdotool windowfocus --sync "$box" key Return
wait_for_exit 30
expect_exit_status 255
grep -q "must not be run as root" "$WORK/program.out" || fail "nothing said on stderr"
echo "refuses root: ok, the box, then 255"
