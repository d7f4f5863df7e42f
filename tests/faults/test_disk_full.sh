#!/usr/bin/env bash
# The disk fills up while the program writes its carried files: its run
# directory and its skin file's folder are small tmpfs mounts. A write that
# meets the full disk is silent and leaves the file that was there whole:
# the start goes on with the old files, shows its window and no error, and
# closes with 0, and no part of a new file is left anywhere. Where there was
# no file before, there is none after: with no engine anywhere that is the
# fatal stop's box and exit status 255.
# Needs to mount tmpfs (root); exits 77 (skipped) where it cannot.
#
# usage: tests/faults/test_disk_full.sh [LAUNCHER...] path/to/dorvane
# (the built library from DORVANE_BUILT_SKIN_LIBRARY, else the build tree's)
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
prepare_run "$@"

SKIN_DIR=$(dirname "$SKIN_FILE")
MOUNTS=()
# the program and its helpers keep the run directory busy: they go first
unmount_all() {
  local m pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait_until 5 none_of_ours || true
  for m in "${MOUNTS[@]}"; do umount "$m" 2>/dev/null || umount -l "$m" || true; done
}
trap 'unmount_all; cleanup' EXIT
mark_our_processes

# mount_small DIR BYTES: a tmpfs of BYTES (a multiple of the page size) at
# DIR, which the program's user may write
mount_small() {
  local owner=
  ((${#RUN_AS[@]})) && owner=,uid=$(id -u "$ORDINARY_USER"),gid=$(id -g "$ORDINARY_USER")
  mkdir -p "$1"
  if ! mount -t tmpfs -o "size=$2,mode=755$owner" tmpfs "$1" 2>/dev/null; then
    echo "SKIP: cannot mount tmpfs here (needs root)"
    exit 77
  fi
  MOUNTS+=("$1")
}

page=$(getconf PAGESIZE)
program_pages=$((($(stat -c %s "$BUILT_PROGRAM") + page - 1) / page))
mount_small "$RUN_DIR" $(((program_pages * page) + 16 * 1024 * 1024))
cp "$BUILT_PROGRAM" "$PROGRAM"
mount_small "$SKIN_DIR" $((1024 * 1024))
give_to_ordinary_user "$WORK"  # the folders mkdir made on the way

start_xvfb
start_tray_host
start_proxy
library=$LIBRARY_FILE
skin=$SKIN_FILE

# with space, the first start writes both whole
start_program
check_whole "$library" "$CARRIED_LIBRARY" 88576
check_whole "$skin" "$REPO_DIR/assets/kiss.she" 13192
xdotool key Escape
wait_for_exit 30
expect_exit_status 0 "with space on the disks"

# leave_free DIR BYTES: DIR's tmpfs holds what it holds and BYTES more
leave_free() {
  local used
  used=$(df -B1 --output=used "$1" | tail -n 1)
  mount -o remount,size=$((((used + $2 + page - 1) / page) * page)) "$1"
}
# contents DIR: each file's name, inode and bytes' hash
contents() {
  (cd "$1" && for file in $(ls -A); do echo "$file $(stat -c %i "$file") $(md5sum <"$file")"; done)
}

# the full disk: both writes stop short, nothing says so, the old files stay
leave_free "$RUN_DIR" $((64 * 1024))
leave_free "$SKIN_DIR" $((8 * 1024))
run_before=$(contents "$RUN_DIR") skin_before=$(contents "$SKIN_DIR")
start_program
# the window shows only after the skin call: no fatal stop on the way; and no box
sleep 1  # time for a box to show, which it must not
[ -z "$(window_titled "$APP_PID" 错误)" ] || fail "an error box shows"
[ "$(contents "$RUN_DIR")" = "$run_before" ] || fail "the run directory changed on the full disk: $(ls -A "$RUN_DIR")"
[ "$(contents "$SKIN_DIR")" = "$skin_before" ] || fail "the skin file's folder changed on the full disk: $(ls -A "$SKIN_DIR")"
xdotool key Escape
wait_for_exit 30
expect_exit_status 0 "with the disks full"
echo "full disks: both files left whole as they were, nothing else left"

# no file before and no room for one: none after, and no engine is the fatal stop
rm -f "$library" "$skin"
leave_free "$RUN_DIR" $((64 * 1024))
leave_free "$SKIN_DIR" $((8 * 1024))
launch_program
error_box_or_end() { [ -n "$(window_titled "$APP_PID" 错误)" ] || ! kill -0 "$APP_PID" 2>/dev/null; }
wait_until 60 error_box_or_end || true
box=$(window_titled "$APP_PID" 错误)
[ -n "$box" ] || { wait_for_exit 5; fail "no error box without an engine (exit status $EXIT_STATUS)"; }
[ "$(ls -A "$RUN_DIR")" = "$(basename "$PROGRAM")" ] || fail "left in the run directory: $(ls -A "$RUN_DIR")"
[ -z "$(ls -A "$SKIN_DIR")" ] || fail "left in the skin file's folder: $(ls -A "$SKIN_DIR")"
xdotool windowfocus --sync "$box" key Return
wait_for_exit 30
expect_exit_status 255 "after the error box"
echo "disk full: ok, silent, the old files whole; no file where none fitted, and no engine is the fatal stop"
