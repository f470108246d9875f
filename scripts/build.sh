#!/usr/bin/env bash
# Configures and builds everything, warnings as errors.
#   scripts/build.sh [build type [folder]]     RelWithDebInfo in build/ unless given
set -euo pipefail
cd "$(dirname "$0")/.."
type=${1:-RelWithDebInfo}
folder=${2:-build}
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE="$type" -DDIARY_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$folder" -j "$(nproc)"
