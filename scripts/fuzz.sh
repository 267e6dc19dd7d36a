#!/usr/bin/env bash
# Builds the save reader's fuzzer with clang, ASan and UBSan in build-fuzz and runs it for a while
# (60 seconds, or the number given) from the seeds in fuzz/corpus. A crash leaves its input in
# build-fuzz/crashes/; keep it under tests/persistence/fuzz_regressions/ once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages

seconds="${1:-60}"
echo "== configuring build-fuzz"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINDUSTRY_FUZZ=ON -DINDUSTRY_SANITIZE=ON \
    >/dev/null
echo "== building the fuzzer"
cmake --build build-fuzz --target fuzz_save_reader -j"$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/crashes
echo "== fuzzing the save reader for ${seconds} s"
build-fuzz/fuzz/fuzz_save_reader -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 build-fuzz/corpus fuzz/corpus
