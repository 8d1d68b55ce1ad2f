#!/bin/sh
# Installs what a fresh Debian machine lacks to build and test the project:
# as root, or through sudo; without either it names the packages to install
# and stops.
set -eu
# libclang-rt-14-dev is the fuzzer runtime the fuzz targets link, only a
# recommended package of clang; clang-tools has clang-query, which searches for
# dropped error results; libexpat1-dev is the XML parser that judges the
# drawings well-formed in the tests.
packages="cmake ninja-build g++ clang clang-tools libclang-rt-14-dev lld libgtest-dev libgmock-dev libbenchmark-dev libexpat1-dev binutils"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: these packages are missing and installing them needs root:$missing" >&2
    echo "install-deps: as root, run: apt-get install$missing" >&2
    exit 1
  fi
  sudo="sudo"
fi
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
