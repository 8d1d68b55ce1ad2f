#!/bin/sh
# Sets up, builds and runs every test: once plainly, once under AddressSanitizer
# and UndefinedBehaviorSanitizer; then fuzzes the preset file readers for a
# short fixed time. KX_JOBS limits the parallel jobs.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${KX_JOBS:-$(nproc)}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON -DKX_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

KX_JOBS=$jobs scripts/fuzz.sh
