#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the README's recipe
# for seeing and driving the window under Xvfb need, and the further
# ones named as arguments (the benchmark's). Quiet and quick when everything
# is already there.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ make ccache pkg-config
  qtbase5-dev qtbase5-dev-tools qtbase5-private-dev qtdeclarative5-dev qtdeclarative5-dev-tools
  qttools5-dev-tools
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qttest
  dbus xvfb xauth x11-utils xdotool imagemagick
  fonts-dejavu-core libfontconfig-dev
  clang libclang-rt-14-dev lld
  python3 valgrind
  "$@"
)

# One query for all packages: the test command runs this twice (itself and
# through the fuzz command), so the check has to cost next to nothing.
installed="$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${PACKAGES[@]}" 2>/dev/null |
  awk '$1 == "ii" { print $2 }' || true)"
missing=()
for p in "${PACKAGES[@]}"; do
  if ! grep -qxF "$p" <<<"$installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
