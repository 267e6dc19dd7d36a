#!/usr/bin/env bash
# Builds the game for the browser into build-web/ and serves it on http://127.0.0.1:8080/ (the phone's
# own browser reaches it through a tunnel or a local network address given with --bind).
#   ./web.sh                 build and serve (--port N, --bind ADDRESS)
#   ./web.sh --build         build only
#   ./web.sh --test          build, then run the browser test in headless Chromium (tests/web)
#   ./web.sh --bench         build, then measure the figures in docs/performance.md (bench/web)
#   ./web.sh --screenshots   build, then take docs/screenshots/web/ on a phone's screen
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
mode=serve
port=8080
bind=127.0.0.1
while [ $# -gt 0 ]; do
    case "$1" in
        --build) mode=build ;;
        --test) mode=test ;;
        --bench) mode=bench ;;
        --screenshots) mode=screenshots ;;
        --port) port="$2"; shift ;;
        --bind) bind="$2"; shift ;;
        *) echo "unknown option $1 (see the top of web.sh)" >&2; exit 2 ;;
    esac
    shift
done
ensure_packages

# Debian's emscripten finds its acorn among Debian's node modules, whichever node runs it.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
echo "== configuring build-web"
# The desktop build that holds the programs the browser's checks use.
desktop_build=build
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
    -DINDUSTRY_SAVE_INSPECTOR="$PWD/$desktop_build/save_inspector" \
    -DINDUSTRY_SAVE_MAKER="$PWD/$desktop_build/tests/e2e/screenshot_save" >/dev/null
echo "== building"
cmake --build build-web -j"${JOBS:-$(nproc)}"

# puppeteer-core, as tests/web/package-lock.json pins it, to drive Debian's chromium.
browser_driver() {
    command -v npm >/dev/null || ensure_packages npm  # Debian's node comes without it
    (cd tests/web && npm ci --no-audit --no-fund --silent)
}

# Programs of the desktop build, which the browser's checks use.
desktop_programs() {
    cmake -S . -B "$desktop_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$desktop_build" -j"${JOBS:-$(nproc)}" --target "$@"
}

case "$mode" in
    build) ;;
    test)
        desktop_programs save_inspector screenshot_save  # read the browser's saves, make one to carry
        browser_driver
        ctest --test-dir build-web --output-on-failure
        ;;
    bench)
        browser_driver
        node bench/web/figures.mjs
        ;;
    screenshots)
        desktop_programs screenshot_save  # prepares the save most pictures start from
        browser_driver
        node scripts/web_screenshots.mjs --save-maker "$desktop_build/tests/e2e/screenshot_save"
        ;;
    serve)
        echo "== serving the game on http://$bind:$port/ (Ctrl-C stops)"
        exec python3 -m http.server "$port" --bind "$bind" --directory build-web
        ;;
esac
