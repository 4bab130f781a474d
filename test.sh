#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test headless; when
# clang is there, each fuzzer also runs for 10 s over its corpus first.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fuzz_status=0
if command -v clang++ >/dev/null; then
    scripts/fuzz.sh 10 || fuzz_status=$?
else
    echo "clang++ not found: the fuzzers do not run"
fi
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKR_SANITIZE=ON -DKR_WERROR=ON >/dev/null
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)" --timeout 300
if [[ $fuzz_status -ne 0 ]]; then
    echo "A fuzzer found a problem: see its lines above and build/fuzz/findings" >&2
    exit "$fuzz_status"
fi
