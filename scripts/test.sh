#!/usr/bin/env bash
# Installs what is missing, builds with clang and the sanitizers, compiles
# each source and header changed on the branch alone (scripts/check-includes.py:
# the build's batches and precompiled header hide a missing include) and runs
# the whole test suite on a private D-Bus session bus, off-screen; runs the
# benchmark once in its quick form on a small dictionary (scripts/bench.sh);
# then runs the fuzz targets for 10 s each (scripts/fuzz.sh; FUZZ_SECONDS sets
# the time per target, 0 skips them; fuzz.sh alone gives each 30 s).
# One build serves all three: the tests, the benchmark's program and the fuzz
# targets (a clang test build has them).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$ROOT/scripts/install-deps.sh"
configure_and_build "$ROOT/build-test" -DCMAKE_CXX_COMPILER=clang++ -DTAVRINO_SANITIZE=ON -DTAVRINO_TESTS=ON
status=0
python3 "$ROOT/scripts/check-includes.py" "$ROOT/build-test" --jobs "$JOBS" || status=1

# Tests never see the user's home, the real session or the system bus.
SANDBOX="$(mktemp -d)"
trap 'rm -rf "$SANDBOX"' EXIT
export HOME="$SANDBOX/home" XDG_RUNTIME_DIR="$SANDBOX/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$SANDBOX/no-system-bus"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export TZ=Europe/Amsterdam LC_ALL=C.UTF-8
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cd "$ROOT/build-test"
xvfb-run -a dbus-run-session -- ctest --output-on-failure -j "$JOBS" "$@" || status=$?
# The benchmark once, small and short, so that it keeps working; its figures
# never fail the tests.
BENCH_ENTRIES=2000 BENCH_RUNS=1 BENCH_IDLE_SECONDS=2 BENCH_PROGRAMS_FROM="$ROOT/build-test" \
  "$ROOT/scripts/bench.sh" --quick || status=1
FUZZ_SECONDS="${FUZZ_SECONDS:-10}" FUZZ_BUILD="$ROOT/build-test" "$ROOT/scripts/fuzz.sh" || status=1
exit "$status"
