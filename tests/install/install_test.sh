#!/usr/bin/env bash
# Installs the build into a temporary prefix, puts the build's and the source's assets out of sight and
# plays the installed game headless from an unrelated folder: it must find its content beside itself and
# leave its save where it was told to.
#
#   install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake=$1
build=$(cd "$2" && pwd)
source=$(cd "$3" && pwd)

hidden=(
    "$source/assets"
    "$build/share/idle-industry/assets"
)
restore() {
    for path in "${hidden[@]}"; do
        if [ -e "$path.hidden-by-install-test" ] || [ -L "$path.hidden-by-install-test" ]; then
            mv -T "$path.hidden-by-install-test" "$path"
        fi
    done
}
# A run killed half-way left them aside: put them back before anything else.
restore
work=$(mktemp -d)
trap 'restore; rm -rf "$work"' EXIT

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"
for installed in bin/industry bin/save_inspector bin/balance_sim share/idle-industry/assets/catalogue.json \
    share/idle-industry/fonts/DejaVuSans.ttf share/applications/idle-industry.desktop \
    share/icons/hicolor/256x256/apps/idle-industry.png; do
    [ -e "$prefix/$installed" ] || { echo "not installed: $installed"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/idle-industry.desktop"
fi

for path in "${hidden[@]}"; do
    mv -T "$path" "$path.hidden-by-install-test"
done
elsewhere="$work/elsewhere"
data="$work/data"
mkdir -p "$elsewhere" "$data"
cd "$elsewhere"
unset INDUSTRY_ASSETS
timeout 60 "$prefix/bin/industry" --headless --frames 30 --data-dir "$data"
[ -s "$data/UserData.dat" ] || { echo "the installed game wrote no save in $data"; exit 1; }
timeout 60 "$prefix/bin/save_inspector" "$data/UserData.dat" | grep -q '"money"'

# A short simulated game draws its chart's text in the installed font; the run is too short to open
# everything, which the simulator reports with its exit status.
timeout 120 "$prefix/bin/balance_sim" --hours 0.05 --chart "$work/chart.png" >"$work/balance.log" 2>&1 || true
grep -q "chart written to" "$work/balance.log" || { cat "$work/balance.log"; exit 1; }
if grep -q "font" "$work/balance.log"; then
    cat "$work/balance.log"
    exit 1
fi
echo "installed game started from $elsewhere and saved to $data"
