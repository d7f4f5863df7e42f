#!/usr/bin/env bash
# The Debian package, on this machine, as root: cpack -G DEB from a built
# tree; Debian's own checker, lintian, run by an ordinary user, reports no
# error and no warning (its I: lines are printed); the documents a package
# owes (a machine-readable copyright file, the changelog of this version); the
# program stripped while the build tree keeps its symbols, the engine library
# the built bytes; its declared dependencies; `apt-get install
# ./dorvane_*.deb`, a run of /usr/bin/dorvane by an ordinary user under Xvfb
# closed with Esc (status 0, the installed files as packaged), then a purge
# that leaves nothing in /usr/lib/dorvane.
#   test_deb.sh BUILD_DIR
set -euo pipefail
REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$REPO/tests/lib/harness.sh"
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)

[ "$(id -u)" = 0 ] || fail "installs a package: run as root"
if dpkg-query -W -f='${Status}' dorvane 2>/dev/null | grep -q 'ok installed'; then
  fail "a dorvane package is installed already; remove it first (apt-get purge dorvane)"
fi

WORK=$(mktemp -d /tmp/dorvane-deb.XXXXXX)
chmod 755 "$WORK"  # apt and the test user read the .deb
PIDS=()
INSTALLED=
remove_package() {
  [ -z "$INSTALLED" ] || apt-get purge -y -qq dorvane >/dev/null 2>&1 || true
}
# the package goes first: cleanup's own failure must not leave it installed
trap 'remove_package; cleanup' EXIT
export DEBIAN_FRONTEND=noninteractive

# an ordinary user, made on demand, for lintian and the program
user=dorvane-package-test
id -u "$user" >/dev/null 2>&1 ||
  useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
as_user=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups --)

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$WORK" >"$WORK/cpack.log" 2>&1 || {
  cat "$WORK/cpack.log" >&2
  fail "cpack"
}
debs=("$WORK"/dorvane_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "want one dorvane_*.deb, found: ${debs[*]}"
deb=${debs[0]}
chmod 644 "$deb"
echo "--- $(basename "$deb"):"
dpkg-deb --field "$deb" Package Version Architecture Depends
echo "--- contents:"
dpkg-deb --contents "$deb" | awk '{print $1, $6, $7, $8}'
echo "--- maintainer scripts and control files:"
dpkg-deb --ctrl-tarfile "$deb" | tar -t

# -- Debian's checker: no error, no warning
echo "--- lintian, as $user:"
lintian_status=0
(cd "$WORK" && "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME=/nonexistent LANG=C.UTF-8 \
  lintian --display-info --fail-on error,warning "$deb") >"$WORK/lintian.log" 2>&1 || lintian_status=$?
cat "$WORK/lintian.log"
! grep -q '^[EW]: ' "$WORK/lintian.log" || fail "lintian reports an error or a warning"
[ "$lintian_status" = 0 ] || fail "lintian ended with status $lintian_status"

# -- what lintian does not look into in a binary package
packaged() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./$1"; }
version=$(dpkg-deb --field "$deb" Version)
changelog_version=$(packaged usr/share/doc/dorvane/changelog.gz | gunzip | dpkg-parsechangelog -l- -S Version)
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's latest entry is $changelog_version, the package $version"
# the copyright file parses as DEP-5, and every licence it names is spelled out
packaged usr/share/doc/dorvane/copyright >"$WORK/copyright"
/usr/bin/python3 - "$WORK/copyright" <<'PY' || fail "the copyright file is not a complete machine-readable one"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    document = Copyright(f, strict=True)
spelled_out = {p.license.synopsis for p in document.all_license_paragraphs()}
for files in document.all_files_paragraphs():
    if not files.license.text and files.license.synopsis not in spelled_out:
        sys.exit(f"{' '.join(files.files)}: no text for the licence {files.license.synopsis}")
PY
mkdir "$WORK/unpacked"
dpkg-deb --extract "$deb" "$WORK/unpacked"
# stripped in the package only: the build tree keeps its symbols for debugging
file -b "$build/src/dorvane" | grep -q 'not stripped' || fail "the build tree's program lost its symbols"
cmp -s "$WORK/unpacked/usr/lib/dorvane/SkinH_EL.dll" "$build/skin/SkinH_EL.dll" ||
  fail "the packaged SkinH_EL.dll differs from the built one, which the program carries"

# what the program needs at run time, whichever way the list was made
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6webenginewidgets6 libqt6webenginecore6-bin libjpeg62-turbo liblzma5 \
  'fonts-wqy-microhei | fonts-noto-cjk' xdg-utils; do
  grep -qF -- "$needed" <<<"$depends" || fail "Depends lacks $needed"
done

(cd "$WORK" && apt-get install -y -qq "./$(basename "$deb")") >"$WORK/apt.log" 2>&1 || {
  cat "$WORK/apt.log" >&2
  fail "apt-get install"
}
INSTALLED=1
[ "$(readlink -f /usr/bin/dorvane)" = /usr/lib/dorvane/dorvane ] || fail "/usr/bin/dorvane does not lead to /usr/lib/dorvane/dorvane"

# -- a run by an ordinary user, with folders of its own
home=$WORK/home
mkdir -p "$home"/{data,config,cache,runtime}
chmod 700 "$home/runtime"
chown -R "$user:" "$home"
start_xvfb
# a dead proxy: the home page fails at once instead of reaching the network
"${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 \
  XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
  XDG_RUNTIME_DIR="$home/runtime" QTWEBENGINE_CHROMIUM_FLAGS=--proxy-server=http://127.0.0.1:9 \
  /usr/bin/dorvane >"$WORK/program.out" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")
window=$(wait_for_window "$APP_PID" 90) || {
  cat "$WORK/program.out" >&2
  fail "the window did not show"
}
expect_clean_close "$window" "$APP_PID" "$WORK/program.out"
verify=$(dpkg --verify dorvane 2>&1) || true
[ -z "$verify" ] || fail "the installed files differ from the package's: $verify"
[ "$(ls -A /usr/lib/dorvane | LC_ALL=C sort | tr '\n' ' ')" = "SkinH_EL.dll dorvane " ] ||
  fail "/usr/lib/dorvane holds $(ls -A /usr/lib/dorvane | tr '\n' ' ')"

apt-get purge -y -qq dorvane >"$WORK/purge.log" 2>&1 || {
  cat "$WORK/purge.log" >&2
  fail "apt-get purge"
}
INSTALLED=
[ ! -e /usr/lib/dorvane ] || fail "left in /usr/lib/dorvane: $(ls -A /usr/lib/dorvane)"
[ ! -e /usr/bin/dorvane ] && [ ! -L /usr/bin/dorvane ] || fail "/usr/bin/dorvane is left"
[ ! -e /usr/share/doc/dorvane ] || fail "left in /usr/share/doc/dorvane: $(ls -A /usr/share/doc/dorvane)"
echo "package: ok"
