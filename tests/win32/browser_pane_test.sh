#!/usr/bin/env bash
# Runs the BrowserPane tests under Wine on a private Xvfb, with the control's
# requests going to the harness's logging proxy through http_proxy (Wine's
# wininet takes it from the environment), then once more with the control's
# DLL disabled, where creation must fail.
#   browser_pane_test.sh RUNNER... PROGRAM.exe
# RUNNER is the build's Wine runner (tests/wine/run.sh and its arguments).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/harness.sh"

runner=("${@:1:$#-1}")
program=${!#}
WORK=$(mktemp -d /tmp/dorvane-win32-browser.XXXXXX)
PROXY_LOG=$WORK/requests.log
PIDS=()
trap cleanup EXIT

start_xvfb
: >"$PROXY_LOG"
WINDOWS_EDITION=1 start_proxy 280
# the same file as Wine's Z: drive sees it
export DORVANE_PROXY_LOG=$(windows_path "$PROXY_LOG")

status=0
"${runner[@]}" "$program" || status=$?
DORVANE_NO_WEBBROWSER=1 WINEDLLOVERRIDES=ieframe=d "${runner[@]}" "$program" \
  --gtest_filter='*WithoutTheControl*' || status=$?
echo "--- requests the proxy saw:"
cat "$PROXY_LOG"
exit $status
