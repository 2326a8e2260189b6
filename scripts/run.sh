#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it on the simulated
# sample installation shipped in resources/ (extra arguments are passed on).
# The program needs a display; without one this says so, and how to run it
# under Xvfb, instead of letting Qt abort.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh"

no_display() {
  local reason="$1"; shift
  echo "tavrino needs a display and $reason; run it under Xvfb: xvfb-run -a $0${*:+ $*}" >&2
  exit 1
}
case "${QT_QPA_PLATFORM:-xcb}" in
  xcb*)
    if [ -z "${DISPLAY:-}" ]; then
      no_display "DISPLAY is not set" "$@"
    elif ! xdpyinfo >/dev/null 2>&1; then
      no_display "cannot reach the one at DISPLAY=$DISPLAY" "$@"
    fi
    ;;
  wayland*)
    [ -n "${WAYLAND_DISPLAY:-}" ] || no_display "WAYLAND_DISPLAY is not set" "$@"
    ;;
esac

configure_and_build "$ROOT/build"

# The program finds its data bundles and the simulation files in the build
# directory.
cd "$ROOT/build"
exec ./tavrino --sim "$@"
