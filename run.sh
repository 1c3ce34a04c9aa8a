#!/usr/bin/env bash
# Install what is missing, build the program and start it.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
build OFF
exec ./build/quorvane
