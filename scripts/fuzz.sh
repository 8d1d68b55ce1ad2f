#!/bin/sh
# Builds the fuzz targets in the sanitizer build (build-sanitize/, the
# "sanitize" preset: clang with libFuzzer coverage) and runs each for a fixed
# time (KX_FUZZ_SECONDS, 30 by default) from its seed corpus, KX_JOBS of them
# at once.
set -eu
cd "$(dirname "$0")/.."
seconds=${KX_FUZZ_SECONDS:-30}
jobs=${KX_JOBS:-$(nproc)}
targets="block_text_fuzz preset_file_fuzz png_data_fuzz document_file_fuzz document_stream_fuzz script_fuzz script_with_plugin_fuzz"
build=build-sanitize

cmake --preset sanitize >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $targets

fuzz() {
  corpus=$build/corpus/$1
  mkdir -p "$corpus"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/fuzz/$1" -max_total_time="$seconds" -max_len=65536 -print_final_stats=0 \
    -artifact_prefix="$build/" "$corpus" "tests/fuzz/corpus/$1" 2>"$build/$1.log"; then
    echo "fuzzed $1 for ${seconds}s: $(tail -n 1 "$build/$1.log")"
  else
    tail -n 60 "$build/$1.log"
    echo "fuzzing $1 found a fault (log: $build/$1.log)"
    touch "$build/fuzz-failed"
  fi
}

rm -f "$build/fuzz-failed"
running=0
for target in $targets; do
  fuzz "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait
    running=0
  fi
done
wait
[ ! -e "$build/fuzz-failed" ]
