#!/usr/bin/env bash
# Runs a command as an ordinary user: as the caller when not root; for root,
# as the harness's system user (ordinary_user). The GUI tests' web views go
# through it: the web engine's sandbox does not run as root, and no test
# turns it off.
#   as_ordinary_user.sh COMMAND [ARGUMENTS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
ordinary_user || {
  echo "no ordinary user to run $1 as" >&2
  exit 1
}
exec "${RUN_AS[@]}" "$@"
