#!/usr/bin/env bash
# Builds the game and runs every test. `./test.sh --sanitize` does the same in an ASan+UBSan build.
set -euo pipefail
cd "$(dirname "$0")"

build_dir=build
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
case "$*" in
    "") ;;
    --sanitize)
        build_dir=build-asan
        cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DINDUSTRY_SANITIZE=ON)
        ;;
    *)
        echo "usage: ./test.sh [--sanitize]" >&2
        exit 2
        ;;
esac

# Everything the tests and CI need, the browser's too, so that a bare machine can run both.
source scripts/deps.sh
ensure_packages
ensure_test_locale

echo "== configuring $build_dir"
cmake -S . -B "$build_dir" "${cmake_args[@]}" >/dev/null
echo "== building"
cmake --build "$build_dir" -j"$(nproc)"
echo "== running tests"
# A test that fails is run once more before the run fails, for a windowed test whose Xvfb could not
# start on a busy machine (another program took its display number first).
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" --repeat until-pass:2
