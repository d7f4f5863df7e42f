#!/usr/bin/env bash
# The program among files and users it must not trust, each run by an
# ordinary user made for the test (set-up as root), the engine library
# installed beside the program by root as a package would put it:
# - the skin file's name is a symbolic link to another file of the user's:
#   the window shows, and that file and the link are as they were;
# - another user holds an exclusive lock on the library (anyone who may read
#   it may): the start goes on within seconds, to the error box of a
#   missing engine, never a start that hangs;
# - a user with no HOME and no passwd entry: the window shows, and nothing
#   of the program's appears in /tmp, where another user could have
#   prepared drive C: for it.
# Needs root to make the users; exits 77 (skipped) without.
#
# usage: tests/faults/test_untrusted_surroundings.sh path/to/dorvane
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: making the test's users needs root"
  exit 77
fi
prepare_run "$@"
chmod 755 "$WORK"  # the test's users walk through it
cp "$CARRIED_LIBRARY" "$LIBRARY_FILE"
chmod 644 "$LIBRARY_FILE"
start_xvfb

# user NAME: makes the system user NAME if it is not there; prints its uid
user() {
  id -u "$1" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$1"
  id -u "$1"
}
runner=$(user dorvane-test-runner)
holder=$(user dorvane-test-holder)
nobody_known=54321  # no passwd entry
if getent passwd "$nobody_known" >/dev/null; then
  fail "uid $nobody_known has a passwd entry: it cannot stand for a user without one"
fi

# as UID [NAME=VALUE...]: PROGRAM_COMMAND becomes the program run as UID in a
# clean environment: the display, the sanitizer's options, a dead proxy (the
# home page fails at once instead of reaching the network) and the values
# given; the harness's own user for runs (RUN_AS) stands aside
as() {
  RUN_AS=()
  local uid=$1 name
  shift
  local environment=(PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8
    QTWEBENGINE_CHROMIUM_FLAGS=--proxy-server=http://127.0.0.1:9)
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS DBUS_SESSION_BUS_ADDRESS; do
    [ -n "${!name:-}" ] && environment+=("$name=${!name}")
  done
  PROGRAM_COMMAND=(setpriv --reuid="$uid" --regid="$uid" --clear-groups -- env -i
    "${environment[@]}" "$@" "$PROGRAM")
}

# home_of NAME UID: a home with its XDG folders, owned by UID; prints it
home_of() {
  local home=$WORK/home-$1
  mkdir -p "$home"/{data,config,cache,runtime,tmp}
  chmod 700 "$home/runtime"
  chown -R "$2:$2" "$home"
  echo "$home"
}

xdg() {
  echo HOME="$1" XDG_DATA_HOME="$1/data" XDG_CONFIG_HOME="$1/config" XDG_CACHE_HOME="$1/cache" \
    XDG_RUNTIME_DIR="$1/runtime" TMPDIR="$1/tmp"
}

# -- the skin file's name a link to another file of the user's
home=$(home_of runner "$runner")
drivers=$home/data/dorvane/drive_c/WINDOWS/system32/drivers
mkdir -p "$drivers"
echo "the user's own words" >"$home/precious.txt"
ln -s "$home/precious.txt" "$drivers/kiss.she"
chown -R "$runner:$runner" "$home"
before=$(stat -c '%s %Y' "$home/precious.txt")
# shellcheck disable=SC2046 # the values are words without blanks
as "$runner" $(xdg "$home")
start_program
[ "$(cat "$home/precious.txt")" = "the user's own words" ] || fail "the skin was written through the link"
[ "$(stat -c '%s %Y' "$home/precious.txt")" = "$before" ] || fail "the link's target changed"
[ -L "$drivers/kiss.she" ] || fail "the link was replaced"
expect_clean_close "$WINDOW" "$APP_PID" "$WORK/program.out"
echo "the skin file's name a link: not followed, its target untouched"

# -- another user's lock on the library
# --close: the lock stays with flock itself, which the kill below ends
setpriv --reuid="$holder" --regid="$holder" --clear-groups -- \
  flock --exclusive --close "$LIBRARY_FILE" sleep 600 >/dev/null 2>&1 &
lock_holder=$!
PIDS+=("$lock_holder")
locked() { ! flock --nonblock --shared "$LIBRARY_FILE" true; }
not_locked() { ! locked; }
wait_until 10 locked || fail "the other user's lock was not taken"
home=$(home_of runner-locked "$runner")
# shellcheck disable=SC2046
as "$runner" $(xdg "$home")
started=${EPOCHREALTIME//[!0-9]/}
launch_program
window_or_box() { [ -n "$(main_window "$APP_PID")$(window_titled "$APP_PID" 错误)" ] || ! kill -0 "$APP_PID" 2>/dev/null; }
wait_until 60 window_or_box || fail "a lock held by another user hung the start"
echo "another user's lock: the start went on after $(((${EPOCHREALTIME//[!0-9]/} - started) / 1000)) ms"
box=$(window_titled "$APP_PID" 错误)
[ -n "$box" ] || { wait_for_exit 5; fail "no error box for an engine that could not be loaded (exit status $EXIT_STATUS)"; }
xdotool windowfocus --sync "$box" key Return
wait_for_exit 30
expect_exit_status 255 "after the error box"
kill "$lock_holder" 2>/dev/null || true
wait_until 10 not_locked || fail "the other user's lock outlived its holder"

# -- no HOME, no passwd entry
home=$WORK/home-unknown
mkdir -p "$home"/{runtime,tmp}
chmod 700 "$home/runtime"
chown -R "$nobody_known:$nobody_known" "$home"
as "$nobody_known" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp"
# what that uid has in /tmp already (an earlier run's), against what it has after
in_tmp() { find /tmp -maxdepth 1 -uid "$nobody_known" | sort; }
before=$(in_tmp)
start_program
expect_clean_close "$WINDOW" "$APP_PID" "$WORK/program.out"
made=$(comm -13 <(echo "$before") <(in_tmp))
[ -z "$made" ] || fail "made in /tmp without a home: $made"
echo "no HOME and no passwd entry: no drive C:, nothing in /tmp"
echo "untrusted surroundings: ok"
