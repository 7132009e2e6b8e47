#!/usr/bin/env bash
# Fuzzes the saved-game loader: builds its fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs it for FUZZ_SECONDS (60 by default). A crash, a
# hang or a sanitizer report fails the script and leaves the input that caused it in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCRATEWICK_FUZZ=ON -DCRATEWICK_TESTS=OFF -DCRATEWICK_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target cratewick_load_fuzz

# The inputs found are kept between runs in the build folder; the seeds in fuzz/corpus are only read.
mkdir -p "$build/corpus"
echo "== fuzzing the loader for ${FUZZ_SECONDS:-60} s"
"$build/cratewick_load_fuzz" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/LoadFuzz.dict -artifact_prefix="$build/" -print_final_stats=1 "$build/corpus" fuzz/corpus
