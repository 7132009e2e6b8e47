#!/usr/bin/env bash
# Makes the Debian package from the build (as `cpack -G DEB` does in the build folder, but into a
# temporary folder) and checks what it holds and depends on, and that its stripped program runs.
# Usage: package-test.sh BUILD_FOLDER CPACK; exits 77 (skipped) when dpkg-shlibdeps or file is missing.
set -euo pipefail
build=$1
cpack=$2
id=com.cratewick.game
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (Debian's dpkg-dev and file): the package's dependencies cannot be found"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB"; }
packages=("$work"/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made ${#packages[@]} packages"
package=${packages[0]}

contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
expected=(./usr/bin/cratewick ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml
          ./usr/share/man/man6/cratewick.6.gz)
for size in 48 64 128 192 256 512; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done

depends=$(dpkg-deb -f "$package" Depends)
for library in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libcairo2 libsqlite3-0 \
               fonts-dejavu-core; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
        fail "the package does not depend on $library: $depends"
done

dpkg-deb -x "$package" "$work/root"
"$work/root/usr/bin/cratewick" --version >/dev/null || fail "the packaged program does not run"
echo "$(basename "$package"): $(wc -c <"$package") bytes; Depends: $depends"
