#!/usr/bin/env bash
# Builds the fuzz targets with clang, ASan and UBSan in build-fuzz and runs each from its kept corpus for
# its share of SECONDS: the save reader half, the game run on a decoded record a third, the content
# loaders a sixth. Each input may take at most 256 MB (AddressSanitizer's quarantine is kept small, so
# that the limit measures the code, not the sanitizer).
#   scripts/fuzz.sh [SECONDS]                  one worker each, 60 seconds in all unless told
#   scripts/fuzz.sh --long [SECONDS]           several workers (FUZZ_WORKERS, else up to 4), 1800 seconds
#   scripts/fuzz.sh --long --keep [SECONDS]    the same, then the inputs that reach new code are merged
#                                              into the kept corpora, to be committed
# A crash leaves its input in build-fuzz/crashes/; keep it under tests/persistence/fuzz_regressions/ once
# it is fixed. Each target's executions and peak memory are printed at its end (stat::).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/fuzz.sh [--long [--keep]] [SECONDS]" >&2
    exit 2
}
long=false
keep=false
seconds=""
for arg in "$@"; do
    case "$arg" in
        --long) long=true ;;
        --keep) keep=true ;;
        *[!0-9]* | "" | 0) usage ;;
        *) [ -z "$seconds" ] || usage; seconds="$arg" ;;
    esac
done

source scripts/deps.sh
ensure_packages "${INDUSTRY_GAME_PACKAGES[@]}" "${INDUSTRY_TEST_PACKAGES[@]}"
if [ -z "$seconds" ]; then
    seconds=$([ "$long" = true ] && echo 1800 || echo 60)
fi

# target, kept corpus, longest input, share of the time in sixths
targets=(
    "save_reader fuzz/corpus 8192 3"
    "game_record fuzz/corpus 8192 2"
    "content_loader fuzz/corpus-content 65536 1"
)

echo "== configuring build-fuzz"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINDUSTRY_FUZZ=ON -DINDUSTRY_SANITIZE=ON \
    >/dev/null
echo "== building the fuzzers"
cmake --build build-fuzz --target fuzz_save_reader fuzz_game_record fuzz_content_loader -j"$(nproc)"
mkdir -p build-fuzz/crashes
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16"
workers=()
if [ "$long" = true ]; then
    cores=$(nproc)
    workers=(-fork="${FUZZ_WORKERS:-$((cores < 4 ? cores : 4))}")
fi
for entry in "${targets[@]}"; do
    read -r name kept maxLen share <<<"$entry"
    mkdir -p "build-fuzz/corpus-$name"
    fuzzer=(build-fuzz/fuzz/fuzz_$name -max_len="$maxLen" -timeout=10 -rss_limit_mb=256
        -artifact_prefix=build-fuzz/crashes/$name-)
    share_seconds=$((seconds * share / 6))
    echo "== fuzzing $name for ${share_seconds} s"
    "${fuzzer[@]}" "${workers[@]}" -max_total_time="$share_seconds" -print_final_stats=1 \
        "build-fuzz/corpus-$name" "$kept"
    if [ "$keep" = true ]; then
        before=$(find "$kept" -type f | wc -l)
        echo "== keeping what reaches new code in $kept"
        "${fuzzer[@]}" -merge=1 "$kept" "build-fuzz/corpus-$name"
        echo "== $kept: ${before} inputs before, $(find "$kept" -type f | wc -l) now"
    fi
done
