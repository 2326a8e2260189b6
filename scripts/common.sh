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

# Configures the build folder with these options, where needed: where it
# has no build system yet, where the options differ from those of its last
# configure, or where a source or the scan of the sources changed since. The
# configure step takes some 15 s, mostly for that scan, which keeps clashing
# sources out of the unity batches (cmake/CompilerSettings.cmake): the
# batches follow from the sources' contents, which the build step does not
# check. What else configure reads (the CMake files, the folders it lists,
# the files it copies) the build step checks itself, and configures again
# where one changed.
configure_if_needed() {
  local build_dir="$1"; shift
  local options stamp="$build_dir/tavrino-configure-options"
  options="$(printf '%s\n' "$@")"
  if configured_with "$build_dir" "$stamp" "$options"; then
    return 0
  fi
  rm -f "$stamp"
  mkdir -p "$build_dir"
  # Written before the configure, so that a source changed while it runs
  # counts as changed next time; in place only once it succeeded.
  printf '%s\n' "$options" >"$stamp.new"
  cmake -S "$ROOT" -B "$build_dir" $(generator_for "$build_dir") "$@" >/dev/null
  mv "$stamp.new" "$stamp"
}

# Whether the build folder was configured with these options, and no source
# that configure scans has changed since.
configured_with() {
  local build_dir="$1" stamp="$2" options="$3"
  [ -f "$build_dir/CMakeCache.txt" ] && [ -f "$stamp" ] || return 1
  [ -f "$build_dir/build.ninja" ] || [ -f "$build_dir/Makefile" ] || return 1
  [ "$(cat "$stamp")" = "$options" ] || return 1
  [ -z "$(find "$ROOT/src" "$ROOT/tests" "$ROOT/tools" "$ROOT/scripts/unity-exclusions.py" \
             \( -name '*.cpp' -o -name '*.h' -o -name '*.py' \) -newer "$stamp" -print -quit)" ]
}

configure_and_build() {
  local build_dir="$1"; shift
  configure_if_needed "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build_dir" -j "$JOBS"
}
