#!/usr/bin/env bash
# bench/startup works on this edition: one counted round of the program and
# its baseline under Wine, both through, then the summary with the ratio
# line. The figures themselves are the bench's to report, not a test's.
#   bench_startup_test.sh BUILD_DIR
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

output=$(STARTUP_SETTLE=0.5 "$repo/bench/startup" "$1" 1)
echo "$output"
for line in '^1 counted runs a side, alternating program baseline,' \
  '^program +time to window +median +[0-9.]+ ms' '^baseline +time to window +median +[0-9.]+ ms' \
  '^ratio program/baseline: time [0-9]+\.[0-9]+, PSS [0-9]+\.[0-9]+ '; do
  grep -qE -- "$line" <<<"$output" || {
    echo "FAIL: no line matching $line" >&2
    exit 1
  }
done
echo "bench/startup on the Windows edition: ok"
