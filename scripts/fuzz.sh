#!/usr/bin/env bash
# Fuzzes the saved-game loader and the readers of the settings file and the consent answer: builds their
# fuzz targets with clang (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz/ and
# runs them side by side, the loader for two thirds of FUZZ_SECONDS (60 by default), the readers for the
# rest. A crash, a hang or a sanitizer report fails the script and leaves the input that caused it in
# build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCRATEWICK_FUZZ=ON -DCRATEWICK_TESTS=OFF -DCRATEWICK_BENCH=OFF -DCRATEWICK_LINE_TABLES_ONLY=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target cratewick_load_fuzz cratewick_settings_fuzz

total=${FUZZ_SECONDS:-60}
loadSeconds=$((total * 2 / 3))
settingsSeconds=$((total - loadSeconds))

# The inputs found are kept between runs in the build folder; the seeds in fuzz/ are only read.
fuzz() {
    local target=$1 what=$2 seconds=$3 dictionary=$4 seeds=$5
    mkdir -p "$build/corpus-$target"
    echo "== fuzzing $what for $seconds s"
    "$build/cratewick_${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -dict="$dictionary" -artifact_prefix="$build/$target-" -print_final_stats=1 "$build/corpus-$target" "$seeds"
}
# A fuzzer runs on one core: the two run side by side, the readers' telling its findings after the loader's.
settingsLog=$build/settings-fuzz.log
fuzz settings "the settings and consent readers" "$settingsSeconds" fuzz/SettingsFuzz.dict fuzz/settings-corpus \
    >"$settingsLog" 2>&1 &
settings=$!
loadStatus=0
fuzz load "the loader" "$loadSeconds" fuzz/LoadFuzz.dict fuzz/corpus || loadStatus=$?
settingsStatus=0
wait "$settings" || settingsStatus=$?
cat "$settingsLog"
[ "$loadStatus" -eq 0 ] && [ "$settingsStatus" -eq 0 ]
