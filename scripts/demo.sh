#!/bin/sh
# Sets up, builds, and runs the command-line host on the demo script.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kxhost kxhost_cs6 KALDORIX5-CC KALDORIX5-CC2019 KALDORIX5-CC2020 KALDORIX5_CS6
# The demo scripts draw every shape and style kxhost knows (build/demo/shapes.svg)
# give shapes Live Borders from the menu and the panel (build/demo/border.svg) and
# bend shapes with the Warp and Wave tools (build/demo/warp-wave.svg);
# extra arguments go to kxhost (e.g. --build KALDORIX5_CS6).
mkdir -p build/demo
examples=$(pwd)/examples
cd build/demo
for name in shapes border warp-wave; do
  ../bin/kxhost --root ../kxhost-home --script "$examples/$name.kx" "$@"
  echo "wrote build/demo/$name.svg"
done
