#!/usr/bin/env bash
# Web page benchmark, on Debian 13: builds the game's page and a bare Qt window's page (the
# minimal window of bench/startup.sh, the same wasm Qt, link options and page layout) into
# build-web-bench/, serves both on 127.0.0.1 gzipped as a static host would, loads them
# alternately in headless Chromium, each time in a fresh context, and prints for each
# navigation start -> first painted frame, the bytes over the wire and unpacked, and each file's
# size raw and gzipped; then one run of each in Japanese, whose captions need CJK fonts. The bare
# window is the floor: what the game takes above it is the game's own cost.
#
#   bash bench/web.sh [--no-build] [--without-cjk] [--without-service-worker] [RUNS, default 15]
#
# --without-cjk also measures the game built without its CJK fonts (ZORVANE_WEB_CJK_FONTS=OFF),
# in build-web-bench-nocjk/; --without-service-worker the game with service workers blocked, to
# show what the worker that keeps the site for use offline costs a first visit.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source tools/debian13-qt.sh

build=true without_cjk=false without_worker=false runs=15
for argument in "$@"; do
    case "$argument" in
        --no-build) build=false ;;
        --without-cjk) without_cjk=true ;;
        --without-service-worker) without_worker=true ;;
        [0-9]*) runs=$argument ;;
        -h|--help) sed -n '2,/^set /s/^# \{0,1\}//p' "$0"; exit 0 ;;
        *) echo "Unknown option: $argument" >&2; exit 2 ;;
    esac
done

cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvane-web
playwright_version=1.66.0 # as tools/test-web.sh pins it
bench_build=build-web-bench
nocjk_build=build-web-bench-nocjk

if $without_cjk && ! grep -q ZORVANE_WEB_CJK_FONTS CMakeLists.txt cmake/*.cmake; then
    echo "This checkout has no ZORVANE_WEB_CJK_FONTS option: measuring the game as it is." >&2
    without_cjk=false
fi

# Configured as tools/build-web.sh configures the game, in folders of its own; that script
# provides the Qt and the emscripten set-up.
configure() { # folder, extra cmake options...
    forget_other_qt "$1" "$qt_prefix"
    "$qt_prefix/bin/qt-cmake" -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DBUILD_TESTING=OFF -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
        -DQt6LinguistTools_DIR="$(system_cmake_dir)/Qt6LinguistTools" "${@:2}" >/dev/null
}
jobs=${ZORVANE_JOBS:-2}

if $build; then
    qt_prefix=$(bash tools/build-web.sh --qt-only | tee /dev/stderr |
        sed -n 's/^Static Qt for wasm: //p')
    # The stand-in SDK folder tools/build-web.sh has just made (its use_emscripten).
    export EMSDK=$cache/emsdk-$(dpkg-query -W -f='${Version}' emscripten)
    export EM_CONFIG=$EMSDK/.emscripten PATH=$EMSDK/emscripten:$PATH
    configure "$bench_build"
    cmake --build "$bench_build" --parallel "$jobs" --target zorvane_site minimal_window_site
    if $without_cjk; then
        configure "$nocjk_build" -DZORVANE_WEB_CJK_FONTS=OFF
        cmake --build "$nocjk_build" --parallel "$jobs" --target zorvane_site
    fi
fi

# The first page is the floor the others are measured against.
pages=("bare window=$bench_build/bench-site" "game=$bench_build/site")
$without_cjk && pages+=("game without CJK fonts=$nocjk_build/site")
$without_worker &&
    pages+=(--block-service-workers "game, service worker blocked=$bench_build/site")
for page in "${pages[@]}"; do
    [[ $page == --* || -f ${page#*=}/index.html ]] ||
        { echo "No page in ${page#*=}: build it first (without --no-build)." >&2; exit 2; }
done

bash tools/setup-debian.sh chromium nodejs npm
node_modules=$cache/node-$playwright_version/node_modules
if [[ ! -f $node_modules/playwright-core/package.json ]]; then
    rm -rf "${node_modules%/*}" && mkdir -p "${node_modules%/*}"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "${node_modules%/*}" --no-save \
        --no-audit --no-fund --no-package-lock --loglevel=error \
        "playwright-core@$playwright_version"
fi
NODE_PATH=$node_modules ZORVANE_CHROMIUM=/usr/bin/chromium \
    node bench/web_first_paint.cjs "$runs" "${pages[@]}"

# The CJK fonts go into zorvane.wasm rather than beside it: their own sizes, for comparison.
fonts=("$bench_build"/web/fonts/*/*.otf)
if [[ -f ${fonts[0]} ]]; then
    echo -e "\nCJK fonts built into zorvane.wasm, bytes raw / gzip -6:"
    for font in "${fonts[@]}"; do
        printf '  %-40s %12d %12d\n' "${font#"$bench_build"/web/}" "$(stat -c %s "$font")" \
            "$(gzip -6 -c "$font" | wc -c)"
    done
fi
