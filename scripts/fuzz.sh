#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz/ with clang and libFuzzer into
# build-fuzz/ and runs each for a bounded time, up to JOBS at once. Any crash,
# sanitizer report or hang makes the command fail; the failing input is kept
# under build-fuzz/artifacts/.
#
#   FUZZ_SECONDS  seconds per target (default 30; 0 skips fuzzing)
#   FUZZ_TIMEOUT  seconds one input may take before it counts as a hang (default 10)
#   FUZZ_BUILD    a clang test build that has the targets already (the test
#                 command's): run those instead of building build-fuzz/
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

FUZZ_SECONDS="${FUZZ_SECONDS:-30}"
FUZZ_TIMEOUT="${FUZZ_TIMEOUT:-10}"
if [ "$FUZZ_SECONDS" = 0 ]; then
  echo "Fuzzing skipped (FUZZ_SECONDS=0)."
  exit 0
fi

if [ -n "${FUZZ_BUILD:-}" ]; then
  BUILD="$FUZZ_BUILD"
else
  "$ROOT/scripts/install-deps.sh"
  BUILD="$ROOT/build-fuzz"
  configure_and_build "$BUILD" -DTAVRINO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
fi

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

LOGS="$BUILD/logs"
mkdir -p "$LOGS" "$BUILD/artifacts"
rm -f "$LOGS"/*.log "$LOGS"/*.rc

# One target: new inputs go to a work corpus of the build directory, the seeds
# and regressions of the repository are only read.
run_target() {
  local name="$1"
  local work="$BUILD/corpus/$name"
  local dirs=("$work")
  mkdir -p "$work"
  for dir in "$ROOT/tests/fuzz/corpus/$name" "$ROOT/tests/fuzz/regressions/$name"; do
    if [ -d "$dir" ]; then dirs+=("$dir"); fi
  done
  local rc=0
  # The program's log (standard output) is closed; libFuzzer reports on stderr.
  "$BUILD/fuzz/fuzz_$name" -max_total_time="$FUZZ_SECONDS" -timeout="$FUZZ_TIMEOUT" \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$name-" \
    "${dirs[@]}" >"$LOGS/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$LOGS/$name.rc"
}

names=()
for src in "$ROOT"/tests/fuzz/fuzz_*.cpp; do
  name="$(basename "$src" .cpp)"
  names+=("${name#fuzz_}")
done

echo "Fuzzing ${#names[@]} targets for ${FUZZ_SECONDS}s each, $JOBS at once."
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
  run_target "$name" &
done
wait

failed=0
for name in "${names[@]}"; do
  rc="$(cat "$LOGS/$name.rc" 2>/dev/null || echo 1)"
  runs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$LOGS/$name.log" | grep -o '[0-9]*$' || true)"
  if [ "$rc" = 0 ]; then
    echo "fuzz/$name: passed (${runs:-?} inputs)"
  else
    echo "fuzz/$name: FAILED (exit $rc); log: $LOGS/$name.log"
    tail -n 60 "$LOGS/$name.log"
    echo "Once fixed, keep the input: cp $BUILD/artifacts/$name-* $ROOT/tests/fuzz/regressions/$name/"
    failed=1
  fi
done
exit "$failed"
