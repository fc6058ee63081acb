#!/usr/bin/env bash
# Builds the fuzz harnesses with clang under the address and undefined-behaviour
# sanitizers and runs them all at once, each for QUIZ_FUZZ_SECONDS (60 by default, an
# hour with QUIZ_LONG_RUNS=1). Corpora grow in build-fuzz/corpus/<harness>/ from run
# to run; a crash leaves its input in build-fuzz/artifacts/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
[ "${QUIZ_LONG_RUNS:-}" = 1 ] && seconds=3600
seconds=${QUIZ_FUZZ_SECONDS:-$seconds}

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIZ_FUZZ=ON -DQUIZ_SANITIZE=ON -DQUIZ_WERROR=ON -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers >/dev/null
out=$PWD/build-fuzz
rm -rf "$out/seeds"
"$out/fuzz/fuzz_seeds" "$out/seeds"
mkdir -p "$out/artifacts"

names=()
pids=()
for seedFolder in "$out"/seeds/*/; do
    name=$(basename "$seedFolder")
    inputs=("$out/corpus/$name" "$seedFolder" "$PWD/tests/data/fuzz/$name")
    mkdir -p "$out/corpus/$name"
    "$out/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$out/artifacts/$name-" "${inputs[@]}" \
        >"$out/fuzz-$name.log" 2>&1 &
    names+=("$name")
    pids+=($!)
done

failed=0
for i in "${!pids[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/fuzz-$name.log")
        echo "fuzz: $name ${seconds}s, $runs inputs, no fault"
    else
        echo "fuzz: $name found a fault (input in build-fuzz/artifacts/):" >&2
        tail -n 40 "$out/fuzz-$name.log" >&2
        failed=1
    fi
done
exit $failed
