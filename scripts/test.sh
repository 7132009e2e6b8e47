#!/usr/bin/env bash
# Builds and runs every test: the optimised build, then the sanitizer build; then kills the game at
# random moments to prove its saves survive, and fuzzes the saved-game loader for a minute; last the
# browser build, its core tests under node and its page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

jobs=$(nproc)
# Runs one stage and prints its wall time, so that what a change adds to the run shows in the log.
stage() {
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== stage $name took $((SECONDS - started)) s"
}
build_and_test() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
    ctest --preset "$1" -j "$jobs"
}

stage "default build" build_and_test default
stage "asan build" build_and_test asan
stage "kill test" bash scripts/kill-test.sh build/cratewick
stage "fuzz" bash scripts/fuzz.sh
stage "web build" bash scripts/web.sh --test
echo "== the whole run took $SECONDS s"
