#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake make qt6-base-dev libgl-dev fonts-liberation
          libgtest-dev libbenchmark-dev xvfb xauth imagemagick
          libcups2-dev cups poppler-utils libfontconfig-dev)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

build() { # $1: ON to build the tests and benchmarks
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS="$1" >/dev/null
  cmake --build build -j"$(nproc)"
}
