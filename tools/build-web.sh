#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly) on Debian 13: installs what is missing, builds a
# static, single-threaded Qt for wasm once from Debian 13's own source package into a cache
# outside the checkout, then builds the game with Debian 13's emscripten into build-web/ and
# gathers the page any static web server can serve in build-web/site/.
#
#   bash tools/build-web.sh [--qt-only] [--reference-qt]
#
# --reference-qt builds, instead of the page's Qt, one with Qt's default configuration for wasm
# (nothing cut, no size options) and prints its prefix: bench/web.sh's reference window.
# The Qt cache lives in ${XDG_CACHE_HOME:-~/.cache}/zorvane-web, one folder per Qt version and set
# of options; delete it to build Qt afresh.
set -euo pipefail
shopt -s inherit_errexit # a step that fails inside $(...) ends the script too
cd "$(dirname "$0")/.."
source_dir=$PWD
source tools/debian13-qt.sh
reference_qt=false options=()
for argument in "$@"; do
    [[ $argument == --reference-qt ]] && reference_qt=true || options+=("$argument")
done
read_qt_only_option "${options[@]}"
$reference_qt && qt_only=true

jobs=${ZORVANE_JOBS:-2}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvane-web
build=$source_dir/build-web

# The Qt inside the page comes from Debian 13's qt6-base source: Qt 6.8, a long-term-support
# line that Debian keeps patched.
qt_source_suite=trixie

# What Qt is built with; any change here gives a fresh cache folder. One thread: a threaded page
# needs cross-origin isolation headers that a plain static host does not send. OpenGL stays: Qt
# 6.8 compiles the wasm backing store, which widgets paint into a 2D canvas through, only with it.
# No wasm exceptions: the game catches none, so a throw may as well end it. Sources are compiled
# 32 to a batch.
qt_options=(
    -platform wasm-emscripten
    -static -release -optimize-size -unity-build
    -no-feature-thread -no-feature-wasm-exceptions
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-testlib
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype
    -nomake examples -nomake tests
)
mapfile -t -O "${#qt_options[@]}" qt_options < <(qt_feature_cuts web)

# Qt's defaults, for the bench's reference; batching the sources only makes it build sooner, and
# Debian's source lacks the bundled SQLite, which no window links.
$reference_qt &&
    qt_options=(-platform wasm-emscripten -unity-build -no-sql-sqlite -nomake examples -nomake tests)

# Mends to Qt's own source for the page, applied to a copy of Debian's source for each build; see
# each file. The reference keeps Qt's style images and takes only the pointer mend, which changes
# nothing it sends.
qt_patches=(tools/qtbase-wasm-pointer-scale.patch tools/qtbase-wasm-style-images.patch)
$reference_qt && qt_patches=(tools/qtbase-wasm-pointer-scale.patch)

# Prints DEST, a copy of Debian's Qt SOURCE with the patches applied.
patched_qt_source() { # patched_qt_source SOURCE DEST
    local patch
    rm -rf "$2" && cp -a "$1" "$2"
    for patch in "${qt_patches[@]}"; do
        patch -d "$2" -p1 -s -f <"$source_dir/$patch" >&2
    done
    echo "$2"
}

install_missing_packages() {
    # dpkg-dev unpacks Debian's Qt source; the system's Qt gives the host tools.
    bash tools/setup-debian.sh dpkg-dev ninja-build python3 "$@"
}

# Debian 12's Qt 6.4 cannot serve as host tools for Qt 6.8, and its emscripten (3.1.6) is far
# older than the 3.1.56 Qt 6.8 asks for; Debian 13 has Qt 6.8 and emscripten 3.1.69.
require_debian_13() {
    local qt
    qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    if dpkg --compare-versions "$qt" lt 6.8; then
        echo "The web build needs Debian 13: this system's Qt $qt (Debian 12) cannot give Qt 6.8" \
            "its host tools, and its emscripten is too old for Qt 6.8." >&2
        exit 2
    fi
}

emscripten_version() { dpkg-query -W -f='${Version}' emscripten; }

# Qt finds emscripten through $EMSDK/.emscripten, whose EMSCRIPTEN_ROOT it reads as a folder
# under $EMSDK, as the upstream SDK lays it out. Debian's emscripten lives in /usr/share with its
# own configuration, so a small folder in the cache stands in for the SDK: a link to Debian's
# emscripten, and a configuration that is Debian's own (its LLVM and binaryen tools, its prebuilt
# library cache) with that one line added, which emscripten itself ignores. Prints the folder.
emsdk_shim() {
    local shim
    shim=$cache/emsdk-$(emscripten_version)
    if [[ ! -f $shim/.complete ]]; then
        rm -rf "$shim" && mkdir -p "$shim"
        ln -s /usr/share/emscripten "$shim/emscripten"
        {
            cat /usr/share/emscripten/.emscripten
            echo "CACHE = '/usr/share/emscripten/cache'"
            echo "EMSCRIPTEN_ROOT = '/emscripten'"
        } >"$shim/.emscripten"
        touch "$shim/.complete"
    fi
    echo "$shim"
}

use_emscripten() {
    export EMSDK
    EMSDK=$(emsdk_shim)
    export EM_CONFIG=$EMSDK/.emscripten
    export PATH=$EMSDK/emscripten:$PATH
}

cache_key() { printf '%s\n' "$@" | sha256sum | cut -c1-12; }

# Prints the prefix of the static Qt for wasm, building it when the cache lacks it.
build_static_qt() {
    local version qt_source prefix
    version=$(qt_source_version)
    [[ -n $version ]] || { echo "No qt6-base source found for $qt_source_suite" >&2; exit 1; }
    prefix=$cache/qt-$(upstream_of "$version")-$(cache_key "$version" "$(emscripten_version)" \
        "${qt_options[@]}" "$(cat "${qt_patches[@]}")")
    if [[ ! -f $prefix/.complete ]]; then
        check_host_qt "$version" "for the web"
        qt_source=$(patched_qt_source "$(fetch_qt_source "$version")" "$prefix.source")
        build_qt "static Qt $(upstream_of "$version") for wasm" "$qt_source" "$prefix" \
            "${qt_options[@]}" -qt-host-path /usr -- \
            -DQT_HOST_PATH_CMAKE_DIR="$(system_cmake_dir)"
        rm -rf "$qt_source"
    fi
    echo "$prefix"
}

# Builds the game with Qt's own wrapper, which sets up emscripten's toolchain. Debian's Qt source
# skips Qt's plugins when a program is configured; a static program must link them (the wasm
# platform).
build_game() {
    forget_other_qt "$build" "$1"
    "$1/bin/qt-cmake" -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DBUILD_TESTING=OFF -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
        -DZORVANE_QT_SOURCE="Debian 13's qt6-base source package, version $(qt_source_version)" \
        -DQt6LinguistTools_DIR="$(system_cmake_dir)/Qt6LinguistTools" >/dev/null
    cmake --build "$build" --parallel "$jobs" --target zorvane_site
}

install_missing_packages
require_debian_13
# The page's CJK and Arabic characters are cut from Debian's Noto fonts with fontTools; brotli
# writes the site's compressed copies.
install_missing_packages emscripten fonts-noto-cjk fonts-noto-ui-core python3-fonttools brotli
use_emscripten
started=$SECONDS
qt_prefix=$(build_static_qt)
echo "Static Qt for wasm: $qt_prefix"
$qt_only && exit 0
build_game "$qt_prefix"
echo "== Built in $((SECONDS - started)) s:"
ls -l "$build"/site/zorvane.wasm "$build"/site/zorvane.js "$build"/Zorvane-*-web.zip |
    awk '{ print "   " $5 " bytes  " $NF }'
