#!/usr/bin/env bash
# Web page benchmark, on Debian 13: builds the game's page into build-web-bench/ and, as the
# reference, the bare window of bench/startup.sh against a Qt of Qt's default configuration for
# wasm, linked as Qt links by default, into build-web-bench-reference/ (that Qt is built once and
# cached, as the page's is). Serves both on 127.0.0.1 as a host serving pre-compressed files
# would, loads them alternately in Chromium, Firefox ESR and WebKitGTK, each load in a fresh
# context, and prints per engine navigation start -> first painted frame, the bytes over the wire
# (gzip, and what brotli would send), the memory after a played deal, the wasm's sections and
# each file's sizes (bench/web_start.cjs).
#
#   bash bench/web.sh [--no-build] [RUNS, default 15]
#
# ZORVANE_ENGINES picks engines (default "chromium,firefox,webkit").
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source tools/debian13-qt.sh
source tools/web-browsers.sh

build=true runs=15
for argument in "$@"; do
    case "$argument" in
        --no-build) build=false ;;
        [0-9]*) runs=$argument ;;
        -h|--help) sed -n '2,/^set /s/^# \{0,1\}//p' "$0"; exit 0 ;;
        *) echo "Unknown option: $argument" >&2; exit 2 ;;
    esac
done

cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvane-web
game_build=build-web-bench
reference_build=build-web-bench-reference
jobs=${ZORVANE_JOBS:-2}

# Configured as tools/build-web.sh configures the game, in folders of its own; that script
# provides the Qt and the emscripten set-up.
configure() { # folder, Qt prefix, extra cmake options...
    forget_other_qt "$1" "$2"
    "$2/bin/qt-cmake" -S . -B "$1" -G Ninja -DBUILD_TESTING=OFF \
        -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
        -DQt6LinguistTools_DIR="$(system_cmake_dir)/Qt6LinguistTools" "${@:3}" >/dev/null
}
qt_prefix() { bash tools/build-web.sh "$@" | tee /dev/stderr | sed -n 's/^Static Qt for wasm: //p'; }

if $build; then
    game_qt=$(qt_prefix --qt-only)
    reference_qt=$(qt_prefix --reference-qt)
    # The stand-in SDK folder tools/build-web.sh has just made (its use_emscripten).
    export EMSDK=$cache/emsdk-$(dpkg-query -W -f='${Version}' emscripten)
    export EM_CONFIG=$EMSDK/.emscripten PATH=$EMSDK/emscripten:$PATH
    configure "$game_build" "$game_qt" -DCMAKE_BUILD_TYPE=MinSizeRel
    cmake --build "$game_build" --parallel "$jobs" --target zorvane_site
    configure "$reference_build" "$reference_qt" -DCMAKE_BUILD_TYPE=Release \
        -DZORVANE_BENCH_QT_DEFAULTS=ON
    cmake --build "$reference_build" --parallel "$jobs" --target minimal_window_site
fi

pages=("bare window, Qt's defaults=$reference_build/bench-site" "game=$game_build/site")
for page in "${pages[@]}"; do
    [[ -f ${page#*=}/index.html ]] ||
        { echo "No page in ${page#*=}: build it first (without --no-build)." >&2; exit 2; }
done

use_web_browsers
node bench/web_start.cjs "$runs" "${pages[@]}"

# The fonts go into zorvane.wasm rather than beside it: their own sizes, for comparison.
echo -e "\nFonts built into zorvane.wasm, bytes raw / gzip -9:"
for font in "$game_build"/web/fonts/*.ttf "$game_build"/web/fonts/*/*.otf; do
    [[ -f $font ]] && printf '  %-40s %12d %12d\n' "${font#"$game_build"/web/}" \
        "$(stat -c %s "$font")" "$(gzip -9 -c "$font" | wc -c)"
done
