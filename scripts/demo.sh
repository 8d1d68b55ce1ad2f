#!/bin/sh
# Sets up, builds, and runs the command-line host on the demo.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kxhost kxhost_cs6 KALDORIX5-CC KALDORIX5-CC2019 KALDORIX5-CC2020 KALDORIX5_CS6
build/bin/kxhost --root build/kxhost-home "$@"
