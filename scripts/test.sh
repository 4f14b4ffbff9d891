#!/usr/bin/env bash
# Installs what is missing, builds everything twice (a release build with the
# benchmarks' smoke runs, and an address + undefined-behaviour sanitizer build
# with leak detection), runs every test headless and clang-tidy over the core.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake --preset test
cmake --build --preset test --parallel "$jobs"
ctest --preset test --parallel "$jobs"
bash scripts/tidy.sh

cmake --preset sanitize
cmake --build --preset sanitize --parallel "$jobs"
export LSAN_OPTIONS="suppressions=$PWD/tests/leak_suppressions.txt:print_suppressions=0"
ctest --preset sanitize --parallel "$jobs"
