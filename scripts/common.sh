# Shared by the run, test and fuzz commands: repository root, ccache set-up
# and the CMake configure/build step.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

# ccache keys on paths relative to the repository, so another clone of the
# same sources still hits the cache.
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
# The test build's precompiled header is newer than the sources that use it
# and defines macros of its own; ccache then needs these to hit.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

# Ninja where a build folder is new: with some three hundred targets, make's
# own bookkeeping costs minutes of a build. A folder keeps the generator it
# was made with.
generator_for() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    echo "-GNinja"
  fi
}

configure_and_build() {
  local build_dir="$1"; shift
  cmake -S "$ROOT" -B "$build_dir" $(generator_for "$build_dir") -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$build_dir" -j "$JOBS"
}
