#!/usr/bin/env bash
# Runs a Windows test program under Wine in a prefix of its own whose system
# dpi (HKCU\Control Panel\Desktop, LogPixels) is DPI: the prefix is made as
# the tests' prefixes are (tests/wine/prefix.sh), then given its dpi once.
#   at_dpi.sh DPI PREFIX ARCH PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
dpi=$1 prefix=$2 arch=$3
shift 3
. "$root/tests/wine/prefix.sh"
dorvane_wine_prefix "$prefix" "$arch"
prefix=$WINEPREFIX
if [ "$(cat "$prefix/.dorvane-dpi" 2>/dev/null)" != "$dpi" ]; then
  (
    flock 9
    reg=$prefix/drive_c/dorvane-dpi.reg
    printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n' \
      "$dpi" >"$reg"
    # no display while the registry changes, as when the prefix was made
    DISPLAY= dorvane_wine regedit /S 'C:\dorvane-dpi.reg' >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    echo "$dpi" >"$prefix/.dorvane-dpi"
  ) 9>"$prefix.lock"
fi
dorvane_wine_keep_server 15
exec "$DORVANE_WINE" "$@"
