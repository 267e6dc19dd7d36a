#!/usr/bin/env bash
# Builds the save reader's fuzzer with clang, ASan and UBSan in build-fuzz and runs it from the corpus in
# fuzz/corpus, then stops after SECONDS.
#   scripts/fuzz.sh [SECONDS]                  one worker, 60 seconds unless told
#   scripts/fuzz.sh --long [SECONDS]           several workers (FUZZ_WORKERS, else up to 4: each takes
#                                              half a gigabyte), 1800 seconds unless told
#   scripts/fuzz.sh --long --keep [SECONDS]    the same, then the inputs that reach new code are merged
#                                              into fuzz/corpus, to be committed
# A crash leaves its input in build-fuzz/crashes/; keep it under tests/persistence/fuzz_regressions/ once
# it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages

long=false
keep=false
seconds=""
for arg in "$@"; do
    case "$arg" in
        --long) long=true ;;
        --keep) keep=true ;;
        *) seconds="$arg" ;;
    esac
done
if [ -z "$seconds" ]; then
    seconds=$([ "$long" = true ] && echo 1800 || echo 60)
fi

echo "== configuring build-fuzz"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINDUSTRY_FUZZ=ON -DINDUSTRY_SANITIZE=ON \
    >/dev/null
echo "== building the fuzzer"
cmake --build build-fuzz --target fuzz_save_reader -j"$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/crashes
fuzzer=(build-fuzz/fuzz/fuzz_save_reader -max_len=8192 -timeout=10 -rss_limit_mb=2048
    -artifact_prefix=build-fuzz/crashes/)
workers=()
if [ "$long" = true ]; then
    cores=$(nproc)
    workers=(-fork="${FUZZ_WORKERS:-$((cores < 4 ? cores : 4))}")
fi
echo "== fuzzing the save reader for ${seconds} s"
"${fuzzer[@]}" "${workers[@]}" -max_total_time="$seconds" -print_final_stats=1 build-fuzz/corpus fuzz/corpus
if [ "$keep" = true ]; then
    before=$(find fuzz/corpus -type f | wc -l)
    echo "== keeping what reaches new code in fuzz/corpus"
    "${fuzzer[@]}" -merge=1 fuzz/corpus build-fuzz/corpus
    echo "== fuzz/corpus: ${before} inputs before, $(find fuzz/corpus -type f | wc -l) now"
fi
