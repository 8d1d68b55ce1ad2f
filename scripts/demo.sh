#!/bin/sh
# Sets up, builds, and runs the command-line host on the demo script.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kxhost kxhost_cs6 KALDORIX5-CC KALDORIX5-CC2019 KALDORIX5-CC2020 KALDORIX5_CS6
# The demo script draws every shape and style kxhost knows and writes
# build/demo/shapes.svg; extra arguments go to kxhost (e.g. --build KALDORIX5_CS6).
mkdir -p build/demo
script=$(pwd)/examples/shapes.kx
cd build/demo
../bin/kxhost --root ../kxhost-home --script "$script" "$@"
echo "wrote build/demo/shapes.svg"
