#!/bin/sh
# Builds the tests whose code runs on the worker pool (the drag tools, the 3D
# engine, the effects' shared rounds) with ThreadSanitizer in their own build
# folder and runs them; any data race or lock fault fails the run. KX_JOBS
# limits the parallel build jobs.
set -eu
cd "$(dirname "$0")/.."
jobs=${KX_JOBS:-$(nproc)}
targets="tools_tests threed_tests effects_tests"

cmake --preset tsan >/dev/null
# shellcheck disable=SC2086
cmake --build build-tsan -j "$jobs" --target $targets

for target in $targets; do
  binary=$(find build-tsan/tests -type f -name "$target" | head -n 1)
  echo "running $target under ThreadSanitizer"
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "$binary" --gtest_brief=1
done
