#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see README).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
ensure_packages "${INDUSTRY_GAME_PACKAGES[@]}"
echo "== building"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target industry
echo "== starting the game"
exec ./build/industry "$@"
