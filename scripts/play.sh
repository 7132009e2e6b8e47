#!/usr/bin/env bash
# Builds the game and starts it. Arguments are passed on to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset default -DCRATEWICK_TESTS=OFF -DCRATEWICK_BENCH=OFF >/dev/null
cmake --build --preset default -j "$(nproc)" --target cratewick
exec build/cratewick play "$@"
