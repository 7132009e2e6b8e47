#!/usr/bin/env bash
# Builds and runs every test: the optimised build, then the sanitizer build; then kills the game at
# random moments to prove its saves survive, and fuzzes the saved-game loader for a minute; last the
# browser build, its core tests under node and its page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

jobs=$(nproc)
for preset in default asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

echo "== kill test"
bash scripts/kill-test.sh build/cratewick
bash scripts/fuzz.sh

echo "== web build"
bash scripts/web.sh --test
