#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang and runs each of them for the given seconds
# (default 60), all at once, starting from its seed corpus and what earlier runs kept in build/fuzz/corpus.
# An input that breaks a harness is kept in build/fuzz/findings; the script then fails.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [seconds]" >&2; exit 2; }
command -v clang++ >/dev/null || { echo "clang++ is needed to build the fuzzers (scripts/setup.sh installs it)" >&2; exit 1; }

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKR_FUZZ=ON -DKR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target kr_fuzzers

# Longest input per harness: a channel-data file is 12,800 bytes; the rest need far less.
declare -A max_len=([fuzz_dat_file]=13000)

mkdir -p "$build/findings" "$build/logs"
pids=()
names=()
for harness in "$build"/fuzzers/fuzz_*; do
    name="$(basename "$harness")"
    [[ -d tests/fuzz/corpus/$name ]] || continue
    mkdir -p "$build/corpus/$name"
    "$harness" -max_total_time="$seconds" -max_len="${max_len[$name]:-4096}" -timeout=20 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
        "$build/corpus/$name" "tests/fuzz/corpus/$name" >"$build/logs/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
    name="${names[$i]}"
    log="$build/logs/$name.log"
    if wait "${pids[$i]}"; then
        runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
        echo "$name: ${runs:-?} runs in ${seconds} s, nothing found"
    else
        failed=1
        echo "$name: FOUND A PROBLEM (log $log)"
        grep -E "invariant broken|ERROR:|SUMMARY:|Test unit written" "$log" | head -5 | sed 's/^/    /'
    fi
done
exit "$failed"
