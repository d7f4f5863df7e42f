#!/usr/bin/env bash
# Where the Windows edition loads and writes its libraries, under Wine:
# - a msimg32.dll dropped beside the program (a Downloads folder) is never
#   loaded, with Wine told to prefer a native copy as Windows would; a
#   program that imports MSIMG32 does load it, which shows the fixture works;
# - started from a folder "Café" under code page 1252 (é is 0xE9, a GBK lead
#   byte), SkinH_EL.dll is written into that folder and loaded from there,
#   not from its parent;
# - started from a folder that code page cannot spell ("中文"), nothing is
#   written there or beside it, and with no engine anywhere the program
#   stops with its error box.
#   test_library_places.sh LAUNCHER... dorvane.exe
# DORVANE_PLANTED_MSIMG32 and DORVANE_IMPORTS_MSIMG32 name the fixture and
# the control program.
set -euo pipefail
source "$(dirname "$0")/../lib/harness.sh"
planted=${DORVANE_PLANTED_MSIMG32:?the planted msimg32.dll}
control=${DORVANE_IMPORTS_MSIMG32:?the program that imports MSIMG32}
prepare_run "$@"
start_xvfb

# loaded_marks: the marks the planted library leaves, wherever it was loaded from
loaded_marks() { find "$WORK" -iname 'msimg32.dll.loaded'; }

# -- the planted library
cp "$planted" "$RUN_DIR/msimg32.dll"
cp "$control" "$RUN_DIR/imports_msimg32.exe"
export WINEDLLOVERRIDES=msimg32=n,b
"${PROGRAM_LAUNCHER[@]}" "$RUN_DIR/imports_msimg32.exe" >>"$WORK/control.out" 2>&1 || true
[ -n "$(loaded_marks)" ] || fail "the control program did not load the planted msimg32.dll: the fixture shows nothing"
rm -f "$(loaded_marks)"
start_program
[ -z "$(loaded_marks)" ] || fail "the program loaded the msimg32.dll planted beside it"
expect_clean_close "$WINDOW" "$APP_PID" "$WORK/program.out"
[ -z "$(loaded_marks)" ] || fail "the program loaded the msimg32.dll planted beside it"
unset WINEDLLOVERRIDES
echo "planted msimg32.dll: not loaded"

# run_from FOLDER: the program copied into FOLDER and started from there
# under code page 1252
run_from() {
  mkdir -p "$1"
  cp "$BUILT_PROGRAM" "$1/"
  PROGRAM_COMMAND=("${PROGRAM_LAUNCHER[@]}" "$1/$(basename "$BUILT_PROGRAM")")
  DORVANE_WINE_LANG=C.UTF-8 launch_program
}

# -- a folder code page 1252 spells
cafe=$WORK/cp1252/Café
run_from "$cafe"
WINDOW=$(wait_for_window "$APP_PID" 90) || fail "the window did not show when started from $cafe"
check_whole "$cafe/SkinH_EL.dll" "$CARRIED_LIBRARY" 88576
[ ! -e "$WORK/cp1252/SkinH_EL.dll" ] || fail "the library was written into the parent folder"
grep -qF "$cafe/SkinH_EL.dll" "/proc/$APP_PID/maps" || fail "the engine was not loaded from $cafe"
expect_clean_close "$WINDOW" "$APP_PID" "$WORK/program.out"
echo "started from Café under code page 1252: the library written and loaded there"

# -- a folder code page 1252 cannot spell: no run directory
unspelt=$WORK/unspelt/中文
run_from "$unspelt"
error_box_or_end() { [ -n "$(window_titled "$APP_PID" Error)" ] || ! kill -0 "$APP_PID" 2>/dev/null; }
wait_until 90 error_box_or_end || fail "neither a window nor an error box"
box=$(window_titled "$APP_PID" Error)
[ -n "$box" ] || { wait_for_exit 5; fail "no error box without an engine (exit status $EXIT_STATUS)"; }
written=$(find "$WORK/unspelt" -name SkinH_EL.dll)
[ -z "$written" ] || fail "the library was written where the code page cannot name: $written"
xdotool windowfocus --sync "$box" key Return
wait_for_exit 30
expect_exit_status 255 "after the error box"
echo "started from a folder code page 1252 cannot spell: nothing written, the error box"
echo "library places: ok"
