#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it on the simulated
# sample installation shipped in resources/ (extra arguments are passed on).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh"
configure_and_build "$ROOT/build"

cd "$ROOT/build"
if [ ! -x ./tavrino ]; then
  echo "Built. The program entry is not part of this build yet." >&2
  exit 0
fi
exec ./tavrino --sim "$@"
