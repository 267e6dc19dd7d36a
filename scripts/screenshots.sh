#!/usr/bin/env bash
# Regenerates docs/screenshots/: every panel taken by the game itself in a 540x960 window under xvfb-run,
# each played from its own input script in scripts/screenshots/, from a new game or from the save that
# screenshot_save prepares (the tutorial done, three ores, Steel open), or from that save left 25 minutes
# ago; then the catalogue sheet, every entity's picture with its name.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages
echo "== building"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target industry screenshot_save catalogue_sheet

# name, the game it starts from, and the frames of 0.02 s it runs before the picture is taken
shots=(
    "tutorial_tip   new       160"
    "ore_list       prepared  175"
    "market         prepared  230"
    "item_selection prepared  200"
    "alloy_section  prepared  350"
    "invention_map  prepared  200"
    "booster_panel  prepared  225"
    "sound_settings prepared  210"
    "away_summary   away      175"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs/screenshots
for shot in "${shots[@]}"; do
    read -r name start frames <<<"$shot"
    data="$work/$name"
    if [ "$start" = prepared ]; then
        ./build/tests/e2e/screenshot_save "$data" >"$work/$name-save.log" 2>&1
    elif [ "$start" = away ]; then
        ./build/tests/e2e/screenshot_save "$data" 1500 >"$work/$name-save.log" 2>&1
    fi
    echo "== $name"
    xvfb-run -a ./build/industry --size 540x960 --fixed-dt 0.02 --frames "$frames" --data-dir "$data" \
        --input "scripts/screenshots/$name.txt" --screenshot "docs/screenshots/$name.png" 2>"$work/$name.log" ||
        { cat "$work/$name.log"; exit 1; }
done
echo "== catalogue"
xvfb-run -a ./build/catalogue_sheet --size 1080x1920 --frames 3 --data-dir "$work/catalogue" \
    --screenshot docs/screenshots/catalogue.png 2>"$work/catalogue.log" || { cat "$work/catalogue.log"; exit 1; }
ls -l docs/screenshots
