# Installs the Debian packages named as arguments when any of them is missing.
# Sourced by the other scripts; uses sudo when not run as root.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing missing packages: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the game needs: the compiler and build tools, SQLite for the saved game, CLI11 for the command line,
# nlohmann-json for the settings file and the JSON the game writes, and for the window SDL2 (which also plays
# the sound) with its text and image libraries, Xlib (full screen without a window manager), cairo to draw the art and the DejaVu fonts.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libsqlite3-dev libcli11-dev nlohmann-json3-dev libsdl2-dev
                libsdl2-ttf-dev libsdl2-image-dev libx11-dev libcairo2-dev fonts-dejavu-core)
# What the tests and benchmarks add: GoogleTest and Google Benchmark, the locale sources from which the
# tests compile a locale with a decimal comma into a folder of their own, an X server of the tests' own
# for full screen on and off, the validators of the installed menu entry and metainfo, and what CPack's
# Debian package needs to find its dependencies (dpkg-shlibdeps, and file to tell programs).
TEST_PACKAGES=(libgtest-dev libbenchmark-dev locales xvfb desktop-file-utils appstream dpkg-dev file)
# What the fuzz run of the saved-game loader adds: clang, whose runtime libraries hold libFuzzer and the
# sanitizers (the game itself is built with g++).
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# What the browser build adds (scripts/web.sh): Debian's emscripten; dpkg-dev to unpack the libraries'
# source packages (and patch our fixes in), tclsh to generate SQLite's amalgamation, GoogleTest's
# sources, the header-only libraries, the fonts the page carries and fonttools to cut them down.
WEB_PACKAGES=(emscripten dpkg-dev tcl cmake ninja-build pkg-config googletest libcli11-dev nlohmann-json3-dev
              fonts-dejavu-core fonttools)
# What the page's test adds: Chromium (driven by playwright-core from npm).
WEB_TEST_PACKAGES=(chromium)
