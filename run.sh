#!/usr/bin/env bash
# Sets up, builds the program (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --gui
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKR_BUILD_TESTS=OFF >/dev/null
cmake --build build/release
exec build/release/bin/kr-p5
