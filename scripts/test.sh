#!/usr/bin/env bash
# Builds and runs every test: the optimised build, then the sanitizer build; then kills the game at
# random moments to prove its saves survive, and fuzzes the saved-game loader and the settings' readers
# for a minute; last the browser build, its core tests under node and its page in headless Chromium.
# Each stage prints its wall time ("== stage NAME took N s").
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# Every stage's packages at once: the browser's libraries build in the background meanwhile, and two
# installs at a time would stumble over apt's lock.
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${WEB_PACKAGES[@]}" \
    "${WEB_TEST_PACKAGES[@]}"

jobs=$(nproc)
stage() {
    local name=$1 started=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== stage $name took $((SECONDS - started)) s"
}
# The tests need only the line tables of the debug information, which build a quarter quicker.
build_and_test() {
    cmake --preset "$1" -DCRATEWICK_LINE_TABLES_ONLY=ON >/dev/null
    cmake --build --preset "$1" -j "$jobs"
    ctest --preset "$1" -j "$jobs"
}

# The browser's libraries are built from their sources once (later runs find them ready); most of that
# time goes to configure scripts on one core, so they build beside the native builds, in a process group
# of their own that goes with this script.
libraries_log=$(mktemp)
setsid bash -c 'started=$SECONDS; bash scripts/web.sh --libraries && \
    echo "== stage web libraries, beside the native builds, took $((SECONDS - started)) s"' >"$libraries_log" 2>&1 &
libraries=$!
trap 'kill -- -"$libraries" 2>/dev/null || true; rm -f "$libraries_log"' EXIT

stage "default build" build_and_test default
stage "asan build" build_and_test asan
stage "kill test" bash scripts/kill-test.sh build/cratewick
stage "fuzz" bash scripts/fuzz.sh
echo "== web libraries"
libraries_status=0
wait "$libraries" || libraries_status=$?
cat "$libraries_log"
if [ "$libraries_status" -ne 0 ]; then
    echo "== the browser's libraries did not build (status $libraries_status)"
    exit 1
fi
stage "web build" bash scripts/web.sh --test
echo "== the whole run took $SECONDS s"
