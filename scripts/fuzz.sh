#!/bin/sh
# Builds the fuzz targets with clang in their own build folder and runs each
# for a fixed time (KX_FUZZ_SECONDS, 30 by default) from its seed corpus.
set -eu
cd "$(dirname "$0")/.."
seconds=${KX_FUZZ_SECONDS:-30}
jobs=${KX_JOBS:-$(nproc)}
targets="block_text_fuzz preset_file_fuzz png_data_fuzz document_file_fuzz script_fuzz script_with_plugin_fuzz"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKX_FUZZ=ON -DKX_BUILD_TESTS=OFF -DKX_BUILD_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build build-fuzz -j "$jobs" --target $targets

for target in $targets; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=0 -artifact_prefix=build-fuzz/ \
    "$corpus" "tests/fuzz/corpus/$target" 2>"build-fuzz/$target.log" ||
    { tail -n 60 "build-fuzz/$target.log"; exit 1; }
  tail -n 1 "build-fuzz/$target.log"
done
