#!/usr/bin/env bash
# Install what is missing, build with the tests and run them headless.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
build ON
export QT_QPA_PLATFORM=offscreen
cd build && ctest --output-on-failure -j"$(nproc)"
