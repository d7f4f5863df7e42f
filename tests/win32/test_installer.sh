#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix of its own (it writes
# HKLM and Program Files, which the build's shared prefix must not keep):
# a silent install puts the program and its engine library in a folder of
# their own with a Start-menu shortcut and an entry in the list of installed
# programs, and the skin file in the system's drivers folder; the installed program starts, rewriting its library, and closes on
# Esc with status 0; run again where it may not write into its folder, it
# still starts on the installed library, which stays as it was; a silent
# uninstall leaves none of it behind. The install folder and its files let
# no one but the system and administrators change them, in Program Files and
# outside it (/D=C:\Apps\Dorvane).
#   test_installer.sh ARCH SETUP.exe PROGRAM.exe LIBRARY.dll FOLDER_SECURITY.exe
# ARCH is the Wine architecture (win32, or win64 for the PE32+ test build);
# PROGRAM and LIBRARY are the built files the installer must carry;
# FOLDER_SECURITY prints a path's access list (tests/win32/folder_security.cpp).
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$HERE/../.." && pwd)
source "$REPO/tests/lib/harness.sh"
source "$REPO/tests/wine/prefix.sh"
arch=${1:?usage: $0 ARCH SETUP.exe PROGRAM.exe LIBRARY.dll FOLDER_SECURITY.exe}
setup=$(realpath "${2:?}") program=${3:?} library=${4:?} security=${5:?}
for file in "$setup" "$program" "$library" "$security"; do
  [ -f "$file" ] || {
    echo "no file at $file" >&2
    exit 2
  }
done
# dorvane-<version>-setup.exe
version=$(basename "$setup" -setup.exe)
version=${version#dorvane-}

WORK=$(mktemp -d /tmp/dorvane-installer.XXXXXX)
PIDS=()
frozen=()  # files made immutable for a run as root; thawed at the end
# before the harness's cleanup: what it cannot know of, the frozen files and
# the prefix's Wine, which would keep WORK's prefix busy
thaw_and_end_wine() {
  if ((${#frozen[@]})); then chattr -i "${frozen[@]}" 2>/dev/null || true; fi
  [ -n "${WINEPREFIX:-}" ] && /usr/lib/wine/wineserver -k 2>/dev/null || true
}
trap 'thaw_and_end_wine; cleanup' EXIT

# elapsed START: the time since START (microseconds, as EPOCHREALTIME gives it)
elapsed() { echo $(((${EPOCHREALTIME//[!0-9]/} - $1) / 1000)) ms; }

started=${EPOCHREALTIME//[!0-9]/}
dorvane_wine_prefix "$WORK/prefix" "$arch" || fail "could not make the prefix"
echo "fresh prefix: $(elapsed "$started")"
# Wine would mirror the shortcut into this machine's desktop menus; the
# program's start page goes to a dead proxy instead of the network
export WINEDLLOVERRIDES=winemenubuilder.exe=d http_proxy=http://127.0.0.1:9
unset no_proxy NO_PROXY
start_xvfb
# Wine keeps no inherited access lists (Debian's keeps none beyond the Unix
# mode), so a folder it makes takes its permissions from the umask. Under
# umask 000 a new folder is one every user may change, as a folder made
# outside Program Files is on Windows, where it inherits the drive's
# "Authenticated Users: Modify": what the installer must set right.
umask 000

# others_who_may_change WINDOWS_PATH: the accounts, besides the system,
# administrators and the owner, whose entries in the path's access list let
# them write, delete or re-permit it; nothing when there are none
others_who_may_change() {
  local sddl
  sddl=$(dorvane_wine "$security" "$1" 2>/dev/null | tr -d '\r') || fail "cannot read who may change $1"
  echo "$1: $sddl" >>"$WORK/permissions.txt"
  python3 - "$sddl" <<'PY'
import re, sys
sddl = sys.argv[1]
owner = re.match(r"O:(.*?)(?=[DGS]:|$)", sddl).group(1)
codes = {"FA": 0x1F01FF, "FR": 0x120089, "FW": 0x120116, "FX": 0x1200A0, "GA": 0x10000000,
         "GR": 0x80000000, "GW": 0x40000000, "GX": 0x20000000, "SD": 0x10000, "RC": 0x20000,
         "WD": 0x40000, "WO": 0x80000}
# write data, append, write extended attributes, delete a child, write
# attributes, delete, write the access list, take ownership, generic write, all
changing = 0x2 | 0x4 | 0x10 | 0x40 | 0x100 | 0x10000 | 0x40000 | 0x80000 | 0x40000000 | 0x10000000
trusted = {"SY", "S-1-5-18", "BA", "S-1-5-32-544", owner}
for kind, _, rights, sid in re.findall(r"\((A|D);([^;]*);([^;]*);[^;]*;[^;]*;([^)]*)\)", sddl):
    mask = int(rights, 16) if rights.startswith("0x") else sum(codes.get(rights[i:i + 2], 0) for i in range(0, len(rights), 2))
    if kind == "A" and sid not in trusted and mask & changing:
        print(f"{sid}:{rights}")
PY
}

# check_permissions WINDOWS_FOLDER: the folder and the files the installer put there
check_permissions() {
  local path others
  for path in "$1" "$1\dorvane.exe" "$1\SkinH_EL.dll" "$1\uninst.exe"; do
    others=$(others_who_may_change "$path")
    [ -z "$others" ] || fail "$path may be changed by $others ($(tail -n 1 "$WORK/permissions.txt"))"
  done
  echo "permissions of $1: only the system, administrators and the owner may change it and its files"
  sed "s/^/  /" "$WORK/permissions.txt"
  : >"$WORK/permissions.txt"
}

# reg_value NAME: the uninstall entry's value NAME as reg.exe prints it
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dorvane'
reg_value() {
  awk -v name="$1" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); sub(/\r$/, ""); print; exit }' \
    "$WORK/entry.txt"
}
# reg.exe writes in the ANSI code page, GBK here
read_entry() {
  dorvane_wine reg query "$uninstall_key" >"$WORK/entry.gbk" 2>/dev/null &&
    iconv -f GBK -t UTF-8 "$WORK/entry.gbk" >"$WORK/entry.txt"
}

# -- silent install
started=${EPOCHREALTIME//[!0-9]/}
dorvane_wine "$setup" /S || fail "the silent install ended with status $?"
echo "silent install: $(elapsed "$started")"

read_entry || fail "no uninstall entry under $uninstall_key"
echo "--- the uninstall entry:"
cat "$WORK/entry.txt"
location=$(reg_value InstallLocation)
[ -n "$location" ] || fail "the entry has no InstallLocation"
# through the prefix's drive link to the real folder, as the process maps it
folder=$(realpath -e "$(dorvane_wine winepath -u "$location" 2>/dev/null)") ||
  fail "InstallLocation $location is no folder"
[ -d "$folder" ] || fail "InstallLocation $location is no folder ($folder)"
case $location in
  'C:\Program Files\'* | 'C:\Program Files (x86)\'*) ;;
  *) fail "installed into $location, not under Program Files" ;;
esac
# the folder is the program's own: not Program Files itself
[ "$(basename "$folder")" != "Program Files" ] || fail "installed into Program Files itself"

# name, value, where LOCATION is the install folder and VERSION the installer's
while read -r name wanted; do
  wanted=${wanted//LOCATION/"$location"}
  wanted=${wanted//VERSION/"$version"}
  got=$(reg_value "$name")
  [ "$got" = "$wanted" ] || fail "$name is '$got', wanted '$wanted'"
done <<'TABLE'
DisplayName Dorvane QQ秀试穿
DisplayVersion VERSION
Publisher The Dorvane developers
DisplayIcon LOCATION\dorvane.exe,0
UninstallString "LOCATION\uninst.exe"
QuietUninstallString "LOCATION\uninst.exe" /S
NoModify 0x1
NoRepair 0x1
TABLE

# -- the files: exactly the program, its library and the uninstaller, as built
listing=$(ls -A "$folder" | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "SkinH_EL.dll dorvane.exe uninst.exe " ] || fail "the folder holds $listing"
installed_program=$folder/dorvane.exe installed_library=$folder/SkinH_EL.dll
cmp -s "$installed_program" "$program" || fail "the installed dorvane.exe differs from the built one"
cmp -s "$installed_library" "$library" || fail "the installed SkinH_EL.dll differs from the built one"
# EstimatedSize is in KiB: the folder's files, give or take a rounding each
kib=$(($(reg_value EstimatedSize)))
bytes=$(cat "$folder"/* | wc -c)
((kib * 1024 > bytes - 3 * 1024 && kib * 1024 < bytes + 3 * 1024)) ||
  fail "EstimatedSize $kib KiB for $bytes bytes of files"
echo "installed into $location: $listing($bytes bytes; EstimatedSize $kib KiB)"
check_permissions "$location"
# the skin file where the program reads it, for users who may not write there
skin_file=$WINEPREFIX/drive_c/windows/system32/drivers/kiss.she
cmp -s "$skin_file" "$REPO_DIR/assets/kiss.she" || fail "no skin file as carried at ${skin_file#"$WINEPREFIX/"}"

# -- the Start-menu shortcut: one, to the installed program, with its icon
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
shortcuts=("$menu"/*.lnk)
[ ${#shortcuts[@]} = 1 ] && [ -f "${shortcuts[0]}" ] || fail "want one shortcut in $menu, found: ${shortcuts[*]}"
shortcut=${shortcuts[0]}
echo "shortcut: ${shortcut#"$WINEPREFIX/"}"
python3 - "$shortcut" "$location\\dorvane.exe" <<'PY' || fail "the shortcut does not start and show the installed program"
import struct, sys
data, target = open(sys.argv[1], "rb").read(), sys.argv[2]
flags = struct.unpack_from("<I", data, 20)[0]
# HasIconLocation and the target's path among the link's own strings (Unicode)
wide = target.encode("utf-16-le")
sys.exit(0 if flags & 0x40 and data.count(wide) >= 1 else 1)
PY

# run_installed OUTPUT: starts the installed program; sets APP_PID and WINDOW
run_installed() {
  # the loader itself, not a function: APP_PID is the program's own process
  "$DORVANE_WINE" "$installed_program" >"$1" 2>&1 &
  APP_PID=$!
  PIDS+=("$APP_PID")
  WINDOW=$(wait_for_window "$APP_PID" 90) || {
    cat "$1" >&2
    fail "the installed program's window did not show"
  }
}

# mapped_library: the SkinH_EL.dll files mapped into the running program
mapped_library() {
  awk '/SkinH_EL\.dll/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' "/proc/$APP_PID/maps" | sort -u
}

# -- a run where it may write: the library is written anew beside it
touch -d '2001-01-01 00:00' "$installed_library"
before=$(stat -c %Y "$installed_library")
started=${EPOCHREALTIME//[!0-9]/}
run_installed "$WORK/run1.out"
echo "installed program's window: $(elapsed "$started")"
[ "$(mapped_library)" = "$installed_library" ] || fail "the engine mapped from '$(mapped_library)'"
expect_clean_close "$WINDOW" "$APP_PID" "$WORK/run1.out"
[ "$(stat -c %Y "$installed_library")" != "$before" ] || fail "the program did not write its library at start"
cmp -s "$installed_library" "$library" || fail "the library the program wrote differs from the built one"

# -- a run where it may not write into its folder. Root passes by the
# permission bits (so does Wine run as root: it rewrites a read-only file),
# so as root the folder and the library are also made immutable, which no
# user can write through. Where the file system cannot do that, this run is
# skipped and the test reports itself skipped at the end.
skipped=
touch -d '2001-01-01 00:00' "$installed_library"
before=$(stat -c '%i %Y %s' "$installed_library")
chmod a-w "$folder" "$folder"/*
if [ "$(id -u)" = 0 ]; then
  if chattr +i "$folder" "$installed_library"; then
    frozen=("$folder" "$installed_library")
  else
    skipped="the run without write access: root, and chattr +i fails on $(stat -f -c %T "$folder")"
  fi
fi
if [ -z "$skipped" ]; then
  : 2>/dev/null >>"$installed_library" && fail "the library can still be written: the run would not show what it must"
  run_installed "$WORK/run2.out"
  [ "$(mapped_library)" = "$installed_library" ] ||
    fail "the engine mapped from '$(mapped_library)', not the installed library"
  echo "read-only run: engine loaded from ${installed_library#"$WINEPREFIX/"}"
  expect_clean_close "$WINDOW" "$APP_PID" "$WORK/run2.out"
  [ "$(stat -c '%i %Y %s' "$installed_library")" = "$before" ] || fail "the installed library changed during the run"
  cmp -s "$installed_library" "$library" || fail "the installed library differs after the run"
fi
if ((${#frozen[@]})); then chattr -i "${frozen[@]}"; fi
frozen=()
chmod u+w "$folder" "$folder"/*

# -- silent uninstall: uninst.exe copies itself away and returns at once; the
# copy removes the files, so wait for the prefix's processes to end
started=${EPOCHREALTIME//[!0-9]/}
dorvane_wine "$folder/uninst.exe" /S || fail "the silent uninstall ended with status $?"
wait_until 120 test ! -e "$folder/uninst.exe" || fail "the uninstaller did not remove itself"
/usr/lib/wine/wineserver -w
echo "silent uninstall: $(elapsed "$started")"
[ ! -e "$folder" ] || fail "left behind: $(ls -A "$folder" | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the shortcut is left behind"
[ ! -e "$skin_file" ] || fail "the skin file is left behind"
read_entry && fail "the uninstall entry is left behind"

# -- outside Program Files: the folder's permissions are the installer's own
elsewhere='C:\Apps\Dorvane'
dorvane_wine "$setup" /S "/D=$elsewhere" || fail "the silent install into $elsewhere ended with status $?"
folder=$(realpath -e "$(dorvane_wine winepath -u "$elsewhere" 2>/dev/null)") || fail "nothing installed into $elsewhere"
check_permissions "$elsewhere"
dorvane_wine "$folder/uninst.exe" /S || fail "the silent uninstall from $elsewhere ended with status $?"
wait_until 120 test ! -e "$folder/uninst.exe" || fail "the uninstaller did not remove itself from $elsewhere"
/usr/lib/wine/wineserver -w
[ ! -e "$folder" ] || fail "left behind in $elsewhere: $(ls -A "$folder" | tr '\n' ' ')"
if [ -n "$skipped" ]; then
  echo "SKIPPED $skipped"
  exit 77
fi
echo "installer: ok"
