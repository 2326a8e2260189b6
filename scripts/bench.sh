#!/usr/bin/env bash
# Measures the program against bare Qt and prints one table: start to first
# frame, start to the home page and peak memory of "tavrino --sim" against a
# bare Qt Quick window, idle CPU, wake-ups and frames drawn on the home page
# with its running texts (its popup hidden), in English and in German, the
# load of a generated object dictionary against one plain XML pass (time and
# instructions), and a key press on a menu row to the new page's first frame,
# typed with xdotool.
#
#   scripts/bench.sh            10 paired runs of each figure, 60 s idle
#                               in each language
#   scripts/bench.sh --quick    3 runs, 5 s idle in each language
#
# Builds in Release without sanitizers into build-bench/; the dictionary is
# written there by tools/generate-dictionary.py. Runs under its own Xvfb and
# session bus. Fails only when a program cannot be built or run, never on a
# figure.
#
#   BENCH_ENTRIES   entries of the generated dictionary (default 20000)
#   BENCH_RUNS, BENCH_IDLE_SECONDS   override the runs and the idle period
#   BENCH_PROGRAMS_FROM   a build directory whose tavrino and bare window the
#                   start and idle figures use instead; only the dictionary
#                   programs are then built here. The test command points it
#                   at its sanitizer build: the run then only shows that the
#                   benchmark works, its start and idle figures mean nothing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

runs=10 idle=60 settle=3 loads=5
if [ "${1:-}" = "--quick" ]; then
  runs=3 idle=5 settle=1 loads=3
elif [ -n "${1:-}" ]; then
  echo "usage: $0 [--quick]" >&2
  exit 2
fi
runs="${BENCH_RUNS:-$runs}"
idle="${BENCH_IDLE_SECONDS:-$idle}"
entries="${BENCH_ENTRIES:-20000}"

"$ROOT/scripts/install-deps.sh" xdotool
BUILD="$ROOT/build-bench"
configure_if_needed "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTAVRINO_BENCH=ON
programs=()
if [ -n "${BENCH_PROGRAMS_FROM:-}" ]; then
  # The dictionary programs run under valgrind, which a sanitizer build
  # does not survive: they are always built here.
  cmake --build "$BUILD" -j "$JOBS" --target bench_xmlpass bench_dictionary
  programs=(--program-build "$BENCH_PROGRAMS_FROM")
else
  cmake --build "$BUILD" -j "$JOBS" --target tavrino bench_window bench_xmlpass bench_dictionary
fi

# The generator's counts scale with the entries, so that a small quick run
# still has every part of the format.
dictionary="$BUILD/bench/dictionary-$entries.xml"
if [ ! -f "$dictionary" ]; then
  python3 "$ROOT/tools/generate-dictionary.py" "$dictionary" --entries "$entries" \
    --enums $(( (entries + 19) / 20 )) --structures $(( (entries + 39) / 40 )) --groups $(( (entries + 49) / 50 ))
fi

# The programs never see the user's home, session or system bus.
SANDBOX="$(mktemp -d)"
trap 'rm -rf "$SANDBOX"' EXIT
export HOME="$SANDBOX/home" XDG_RUNTIME_DIR="$SANDBOX/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$SANDBOX/no-system-bus"
export QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software
export TZ=Europe/Amsterdam LC_ALL=C.UTF-8

echo "Measuring: $runs paired runs, ${idle} s idle, dictionary of $entries entries."
if [ -n "${BENCH_PROGRAMS_FROM:-}" ]; then
  echo "Start and idle figures: programs of $BENCH_PROGRAMS_FROM (a check that they run, not a measurement)."
fi
xvfb-run -a -s "-screen 0 640x480x24" dbus-run-session -- \
  python3 "$ROOT/tests/bench/benchmark.py" --build "$BUILD" --dictionary "$dictionary" --entries "$entries" \
    --runs "$runs" --loads "$loads" --idle-seconds "$idle" --settle "$settle" "${programs[@]}"
