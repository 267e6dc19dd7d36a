#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench) and runs them: every measure beside a floor measured in
# the same run, then the windowed game against the widget demo under Xvfb. `./bench.sh --quick` runs
# each benchmark once and the windowed measures briefly: a smoke run, which CI makes. docs/performance.md says what the figures mean.
set -euo pipefail
cd "$(dirname "$0")"

repetitions=9
quick=()
case "$*" in
    "") ;;
    --quick)
        repetitions=1
        quick=(--quick)
        ;;
    *)
        echo "usage: ./bench.sh [--quick]" >&2
        exit 2
        ;;
esac

source scripts/deps.sh
ensure_packages "${INDUSTRY_GAME_PACKAGES[@]}" "${INDUSTRY_TEST_PACKAGES[@]}"

echo "== configuring build-bench"
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DINDUSTRY_BENCH=ON >/dev/null
echo "== building"
cmake --build build-bench -j"$(nproc)" --target industry_bench measure_window
cd build-bench
echo "== the benchmarks (${repetitions} interleaved repetitions each; medians)"
./bench/industry_bench --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true
echo
echo "== the windowed game under Xvfb"
xvfb-run -a -s "-screen 0 1080x1920x24" ./bench/measure_window "${quick[@]}"
