#!/usr/bin/env bash
# Builds the game for the browser with emscripten, from Debian's packages alone: first the libraries,
# from Debian's source packages, into a prefix outside the clone (built once, again only when a
# pinned version changes), then the game into build-web/: the page cratewick.html with its .js, .wasm
# and .data, and cratewick-cli.js, the command line under node.
# Usage: scripts/web.sh              build
#        scripts/web.sh --serve      build, then serve the page on localhost and print its address
#        scripts/web.sh --test       build, then run the core's tests under node and the page's test in Chromium
#        scripts/web.sh --libraries  build the libraries only
# WEB_JOBS sets the parallel jobs (all cores by default); CRATEWICK_WEB_CACHE the folder of the prefix
# (default ~/.cache/cratewick-web).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${WEB_PACKAGES[@]}"
if [ "${1:-}" = --test ]; then
    ensure_packages "${WEB_TEST_PACKAGES[@]}"
fi
source scripts/web-dependencies.sh

# Debian's emscripten runs its JavaScript tools with node, which finds their modules (acorn) here.
export NODE_PATH=/usr/share/nodejs
jobs=${WEB_JOBS:-$(nproc)}
started=$SECONDS
web_dependencies "${CRATEWICK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cratewick-web}" "$jobs"
export CRATEWICK_WEB_PREFIX=$WEB_PREFIX
[ "${1:-}" = --libraries ] && exit 0

echo "== web: the game"
# A build folder configured on another prefix keeps that prefix's libraries in its cache: it starts afresh.
fresh=()
if [ "$(cat build-web/web-prefix 2>/dev/null)" != "$WEB_PREFIX" ]; then
    fresh=(--fresh)
fi
cmake --preset web "${fresh[@]}" >/dev/null
echo "$WEB_PREFIX" >build-web/web-prefix
cmake --build --preset web -j "$jobs"
echo "== web: built in $((SECONDS - started)) s; gzipped, the page's files are:"
total=0
for file in build-web/cratewick.{html,js,wasm,data} build-web/manifest.webmanifest build-web/service-worker.js \
    build-web/icons/cratewick-{48,192,512,maskable-192,maskable-512}.png; do
    size=$(gzip -9c "$file" | wc -c)
    total=$((total + size))
    printf '   %-42s %8d bytes\n' "$file" "$size"
done
printf '   %-42s %8d bytes\n' "in all" "$total"

case "${1:-}" in
    --serve)
        exec node web/serve.mjs build-web "${2:-8080}"
        ;;
    --test)
        echo "== web: the core's tests under node"
        started=$SECONDS
        ctest --preset web -j "$jobs"
        echo "== web: the core's tests took $((SECONDS - started)) s"
        echo "== web: the page in headless Chromium"
        started=$SECONDS
        command -v npm >/dev/null || ensure_packages npm
        npm ci --prefix web --no-audit --no-fund --loglevel=error
        node --test web/test/
        echo "== web: the page's tests took $((SECONDS - started)) s"
        ;;
    "") ;;
    *)
        echo "scripts/web.sh: unknown option $1 (use --serve or --test)" >&2
        exit 2
        ;;
esac
