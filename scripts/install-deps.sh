#!/bin/sh
# Installs what a fresh Debian machine lacks to build and test the project.
set -eu
packages="cmake ninja-build g++ clang lld libgtest-dev libgmock-dev libbenchmark-dev binutils"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
