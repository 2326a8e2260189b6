#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it on the simulated
# sample installation shipped in resources/ (extra arguments are passed on).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh"
configure_and_build "$ROOT/build"

# The program finds its data bundles and the simulation files in the build
# directory.
cd "$ROOT/build"
exec ./tavrino --sim "$@"
