#!/usr/bin/env bash
# Runs a Windows program of the tests at a display scale, as a user sets 125,
# 150 or 200 % on Windows: LogPixels (HKCU\Control Panel\Desktop) in the
# runner's Wine prefix, which every program started in it afterwards reads.
# DORVANE_EXPECTED_DPI tells the program the scale it should find.
#   at_dpi.sh DPI RUNNER PREFIX ARCH PROGRAM [ARGUMENTS...]
# RUNNER PREFIX ARCH is tests/wine/run.sh with its prefix and architecture;
# the prefix should be a test's own, since the setting stays in it.
set -euo pipefail
dpi=$1
runner=("$2" "$3" "$4")
shift 4
"${runner[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
  >/dev/null 2>&1 || { echo "LogPixels could not be set" >&2; exit 1; }
export DORVANE_EXPECTED_DPI=$dpi
exec "${runner[@]}" "$@"
