# Builds the libraries of the browser build with emscripten from Debian's source packages, into one
# prefix outside the clone. Sourced by scripts/web.sh, which calls web_dependencies PREFIX_ROOT JOBS and
# reads WEB_PREFIX afterwards. The prefix is named after a digest of the pinned versions, of this
# file and of our patches, so it is built once and reused until any of them changes.

# The Debian 12 source packages, pinned. Where a security update's files are missing from the archive
# the revision before it is pinned.
WEB_SOURCES=(
    zlib=1:1.2.13.dfsg-1
    libpng1.6=1.6.39-2+deb12u5
    freetype=2.12.1+dfsg-5+deb12u4
    pixman=0.42.2-1
    cairo=1.16.0-7
    libsdl2=2.26.5+dfsg-1
    libsdl2-ttf=2.20.1+dfsg-2
    libsdl2-image=2.6.3+dfsg-1
    sqlite3=3.40.1-2+deb12u2
)

# Our fixes to the sources, applied before they are built (patch -p1 in the source's folder).
WEB_PATCHES="$(cd "$(dirname "${BASH_SOURCE[0]}")/../web/patches" && pwd)"

web_log() { echo "== web: $*"; }

# apt-get with a private configuration that reads only Debian's source index, in the cache folder.
web_apt() {
    local apt_root=$1
    shift
    apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_root/sources" \
        -o Dir::State::Lists="$apt_root/lists" -o Dir::Cache="$apt_root/cache" \
        -o Dir::State::status=/var/lib/dpkg/status -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" "$@"
}

# Writes deb-src entries for the Debian archives the machine's own deb entries name (those signed with
# Debian's archive key; other vendors' archives have no sources).
web_apt_sources() {
    local apt_root=$1
    mkdir -p "$apt_root/sources" "$apt_root/lists/partial" "$apt_root/cache/archives/partial"
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" } /debian-archive-keyring/ && /(^|\n)Types:[^\n]*deb/ {
                 gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
    done >"$apt_root/sources/debian-sources.sources"
    # One-line entries, where the machine still has them.
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\(.*\/debian\(-security\)\{0,1\}\/\{0,1\} .*\)$/deb-src \2/p' "$file"
    done >"$apt_root/sources/debian-sources.list"
}

# Downloads the pinned source packages into downloads/ (kept between builds) and unpacks each into
# src/NAME: with Debian's patches when every file of the package came, else the upstream tarball alone.
web_fetch_sources() {
    local root=$1
    local apt_root="$root/apt" downloads="$root/downloads"
    mkdir -p "$downloads"
    web_apt_sources "$apt_root"
    local updated=0 pin name version upstream
    for pin in "${WEB_SOURCES[@]}"; do
        name=${pin%%=*}
        version=${pin#*=}
        version=${version#*:}
        if [ ! -f "$downloads/${name}_${version}.dsc" ]; then
            if [ $updated -eq 0 ]; then
                web_log "reading Debian's source index"
                web_apt "$apt_root" update -qq
                updated=1
            fi
            web_log "downloading the source of $pin"
            (cd "$downloads" && web_apt "$apt_root" source --download-only -qq "$pin" 2>&1 | grep -v '^W:' || true)
        fi
        upstream=${version%-*}
        rm -rf "$root/src/$name"
        mkdir -p "$root/src"
        if (cd "$downloads" && dpkg-source --no-check -x "${name}_${version}.dsc" "$root/src/$name" >/dev/null 2>&1); then
            continue
        fi
        local tarball
        tarball=$(ls "$downloads/${name}_${upstream}.orig.tar."* 2>/dev/null | grep -v '\.asc$' | head -1 || true)
        [ -n "$tarball" ] || { echo "web: no source of $pin could be downloaded" >&2; return 1; }
        web_log "$name: Debian's patches are not in the archive; building the upstream source"
        mkdir -p "$root/src/$name"
        tar -xf "$tarball" -C "$root/src/$name" --strip-components=1
    done
}

# Configures an autotools source for the browser and builds and installs only the given subfolders
# (their tests would link with threads), then the pkg-config files.
web_autotools() {
    local subdirs=$1
    shift
    # Debian's patches touch the build system's sources; the generated files shipped with the source
    # serve, and must not look older than them (make would call automake).
    find . \( -name aclocal.m4 -o -name configure -o -name Makefile.in -o -name config.h.in \) -exec touch {} +
    emconfigure ./configure --prefix="$WEB_PREFIX" --disable-shared --enable-static "$@" >configure.log 2>&1 ||
        { tail -30 configure.log config.log >&2; return 1; }
    local dir
    for dir in $subdirs; do
        emmake make -C "$dir" -j "$WEB_JOBS" >>make.log 2>&1 || { tail -40 make.log >&2; return 1; }
        emmake make -C "$dir" install >>install.log 2>&1 || { tail -20 install.log >&2; return 1; }
    done
    if grep -q '^install-pkgconfigDATA:' Makefile; then
        emmake make install-pkgconfigDATA >>install.log 2>&1 || { tail -20 install.log >&2; return 1; }
    fi
}

web_cmake() {
    local source=$1
    shift
    emcmake cmake -S "$source" -B "$source/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$source/configure.log" 2>&1 || { tail -30 "$source/configure.log" >&2; return 1; }
    cmake --build "$source/build-web" -j "$WEB_JOBS" >"$source/make.log" 2>&1 || { tail -40 "$source/make.log" >&2; return 1; }
    cmake --install "$source/build-web" >"$source/install.log" 2>&1 || { tail -20 "$source/install.log" >&2; return 1; }
}

web_build_libraries() {
    local src=$1
    export CFLAGS="-O2" CXXFLAGS="-O2"
    export CPPFLAGS="-I$WEB_PREFIX/include" LDFLAGS="-L$WEB_PREFIX/lib"
    # emconfigure replaces PKG_CONFIG_PATH with the sysroot's; this one is added to it.
    export EM_PKG_CONFIG_PATH="$WEB_PREFIX/lib/pkgconfig"
    export PKG_CONFIG_LIBDIR="$WEB_PREFIX/lib/pkgconfig"

    web_log "zlib"
    (cd "$src/zlib" && emconfigure ./configure --prefix="$WEB_PREFIX" --static >configure.log 2>&1 &&
        emmake make -j "$WEB_JOBS" libz.a >make.log 2>&1 && emmake make install >install.log 2>&1) ||
        { tail -20 "$src/zlib/"*.log >&2; return 1; }

    web_log "libpng"
    web_cmake "$src/libpng1.6" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$WEB_PREFIX"

    web_log "freetype"
    web_cmake "$src/freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=ON

    web_log "pixman"
    # Pixman's config.sub knows emscripten; cairo's older one is replaced by it below.
    (cd "$src/pixman" && web_autotools pixman --host=wasm32-unknown-emscripten --disable-openmp --disable-mmx \
        --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-a64-neon \
        --disable-mips-dspr2 --disable-gtk --disable-libpng --disable-timers)

    web_log "cairo"
    cp "$src/pixman/config.sub" "$src/cairo/build/config.sub"
    patch -d "$src/cairo" -p1 --quiet <"$WEB_PATCHES/cairo-spline-callbacks.patch"
    # Only image surfaces are drawn on: no font, window-system or document back ends. Without threads
    # there is nothing to lock. The float test cannot run a program when cross-compiling: wasm is little-endian.
    (cd "$src/cairo" && CFLAGS="-O2 -DCAIRO_NO_MUTEX=1" ax_cv_c_float_words_bigendian=no \
        web_autotools src --host=wasm32-unknown-emscripten --enable-xlib=no --enable-xcb=no \
        --enable-xlib-xrender=no --enable-ft=no --enable-fc=no --enable-png=no --enable-svg=no --enable-pdf=no \
        --enable-ps=no --enable-script=no --enable-interpreter=no --enable-gobject=no --enable-trace=no \
        --enable-valgrind=no --enable-egl=no --enable-glx=no --enable-wgl=no --enable-full-testing=no \
        --enable-pthread=no --enable-symbol-lookup=no)

    web_log "SDL2"
    web_cmake "$src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF

    web_log "SDL2_ttf"
    web_cmake "$src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

    web_log "SDL2_image"
    web_cmake "$src/libsdl2-image" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON

    web_log "SQLite"
    # The amalgamation is generated natively (with tclsh), then compiled for the browser; the browser
    # build runs on one thread.
    (cd "$src/sqlite3" && mkdir -p native && cd native &&
        CFLAGS= CPPFLAGS= LDFLAGS= ../configure --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
        { tail -30 "$src/sqlite3/native/"*.log >&2; return 1; }
    (cd "$src/sqlite3/native" &&
        emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
        emar rcs "$WEB_PREFIX/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$WEB_PREFIX/include/")

    web_log "GoogleTest"
    web_cmake "$src/googletest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS="-O2 -fexceptions"

    web_log "header-only libraries"
    # Debian's CLI11 and nlohmann-json serve as they are: their headers and CMake files, whose paths are
    # relative to where they lie, are copied into the prefix.
    mkdir -p "$WEB_PREFIX/include" "$WEB_PREFIX/share/cmake"
    cp -r /usr/include/CLI /usr/include/nlohmann "$WEB_PREFIX/include/"
    cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$WEB_PREFIX/share/cmake/"
}

web_dependencies() {
    local root=$1
    WEB_JOBS=$2
    local key
    key=$( (printf '%s\n' "${WEB_SOURCES[@]}"; emcc --version | head -1; cat "${BASH_SOURCE[0]}" "$WEB_PATCHES"/*) |
        sha256sum | cut -c1-16)
    WEB_PREFIX="$root/prefix-$key"
    # Several builds on one machine share the cache: one builds, the others wait for it and reuse it.
    mkdir -p "$root"
    exec 9>"$root/.lock"
    flock 9
    if [ -f "$WEB_PREFIX/.complete" ]; then
        flock -u 9
        web_log "dependencies ready in $WEB_PREFIX"
        return 0
    fi
    web_log "building the dependencies into $WEB_PREFIX"
    local started=$SECONDS
    rm -rf "$WEB_PREFIX" "$root/src"
    mkdir -p "$WEB_PREFIX/lib" "$WEB_PREFIX/include"
    web_fetch_sources "$root"
    # The googletest sources are the machine's; their build folder goes in the cache.
    rm -rf "$root/src/googletest" && cp -r /usr/src/googletest "$root/src/googletest"
    web_build_libraries "$root/src"
    # Earlier prefixes are of other pins.
    find "$root" -maxdepth 1 -name 'prefix-*' ! -name "prefix-$key" -exec rm -rf {} +
    rm -rf "$root/src"
    touch "$WEB_PREFIX/.complete"
    flock -u 9
    web_log "dependencies built in $((SECONDS - started)) s"
}
