#!/bin/sh
# Checks that every source compiles alone, as the unity batches and the
# precompiled headers of the usual builds could hide a missing include or a
# name two sources of a folder both define: compiles every object file (no
# linking, no optimisation) with both switched off, in build-alone/.
# KX_JOBS limits the parallel jobs.
set -eu
cd "$(dirname "$0")/.."
jobs=${KX_JOBS:-$(nproc)}
cmake -S . -B build-alone -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  -DKX_UNITY_BUILD=OFF -DKX_PRECOMPILE_HEADERS=OFF >/dev/null
# shellcheck disable=SC2046
ninja -C build-alone -j "$jobs" $(ninja -C build-alone -t targets all | sed -n 's/^\(.*\.o\): .*/\1/p')
