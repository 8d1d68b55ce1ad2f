#!/bin/sh
# Sets up, builds and runs every test: once plainly, once under AddressSanitizer
# and UndefinedBehaviorSanitizer, the sanitizer build's sources also searched
# for dropped error results; then fuzzes the preset file readers and the
# other readers for a short fixed time. The sanitizer build is the fuzz build:
# one clang build serves both. KX_JOBS limits the parallel jobs. Each stage
# prints its time and the disk left after it ("== stage NAME: N s, G GiB
# free"); scripts/ci-time.sh times the whole on two cores as CI runs it.
# The tests labelled slow (the largest documents, minutes and gigabytes of
# disk) are left out: ctest --test-dir build -L slow runs them.
set -eu
cd "$(dirname "$0")/.."
jobs=${KX_JOBS:-$(nproc)}

stage() {
  name=$1
  shift
  echo "-- stage $name"
  started=$(date +%s)
  "$@"
  echo "== stage $name: $(( $(date +%s) - started )) s, $(df -Pk . | awk 'NR == 2 { printf "%.1f", $4 / 1048576 }') GiB free"
}

# Runs a test stage with the tests' temporary folders in a fresh folder of
# its own, one the user nobody (whom some tests become) may walk; fails
# naming what the tests left there, and removes it.
cleanly() {
  temp=$(mktemp -d "${TMPDIR:-/tmp}/kxtests-XXXXXX")
  chmod 755 "$temp"
  status=0
  TMPDIR=$temp "$@" || status=$?
  left=$(ls -A "$temp")
  rm -rf "$temp"
  if [ -n "$left" ]; then
    echo "the tests left in their temporary folder:" $left >&2
    return 1
  fi
  return $status
}

stage setup scripts/install-deps.sh

stage "plain build" sh -c "cmake --preset plain >/dev/null && cmake --build build -j $jobs"
stage "plain tests" cleanly ctest --test-dir build --output-on-failure -LE slow -j "$jobs"

stage "sanitizer build" sh -c "cmake --preset sanitize >/dev/null && cmake --build build-sanitize -j $jobs"
stage "dropped errors" env KX_JOBS="$jobs" scripts/check-dropped-errors.sh
stage "sanitizer tests" cleanly env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

stage fuzz env KX_JOBS="$jobs" scripts/fuzz.sh
