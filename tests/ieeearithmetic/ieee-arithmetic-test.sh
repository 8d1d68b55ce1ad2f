#!/bin/sh
# Holds that a flag giving up IEEE arithmetic, under which the finite checks
# fold to true, is refused: by the set-up wherever it is set (probe/), and by
# the compiler of this build in a source that includes AITypes.h. Flags that
# keep IEEE arithmetic pass both.
# usage: ieee-arithmetic-test.sh SOURCE_DIR CMAKE CXX [FLAGS...]
set -u
source=$1
cmake=$2
shift 2
problems=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

problem() {
  echo "FAIL: $*"
  problems=$((problems + 1))
}

while read -r where flag verdict; do
  rm -rf "$scratch/probe"
  if [ "$where" = flags ]; then
    out=$("$cmake" -S "$source/tests/ieeearithmetic/probe" -B "$scratch/probe" -DKX_SOURCE_DIR="$source" \
      "-DCMAKE_CXX_FLAGS=-O2 $flag" 2>&1)
  else
    out=$("$cmake" -S "$source/tests/ieeearithmetic/probe" -B "$scratch/probe" -DKX_SOURCE_DIR="$source" \
      -DWHERE="$where" "-DFLAG=$flag" 2>&1)
  fi
  configured=$?
  case $verdict in
    refused)
      if [ $configured -eq 0 ]; then
        problem "$flag as $where: the set-up takes it"
      elif ! echo "$out" | tr -s '\n ' '  ' | grep -q 'holds -[a-zA-Z-]*: the finite checks need IEEE arithmetic'; then
        problem "$flag as $where: the set-up fails for another reason:"
        echo "$out"
      fi
      ;;
    *)
      [ $configured -eq 0 ] || { problem "$flag as $where: the set-up refuses it:"; echo "$out"; }
      ;;
  esac
done <<CASES
flags -ffast-math refused
flags -ffinite-math-only refused
flags -fno-fast-math accepted
folder -Ofast refused
target -ffinite-math-only refused
interface -ffast-math refused
source -Ofast refused
target \$<\$<CONFIG:Release>:-ffast-math> refused
target -O3 accepted
CASES

while read -r flag verdict; do
  # shellcheck disable=SC2086
  if out=$("$@" -std=c++20 "-I$source/platform/sdk" $flag -c -o /dev/null "$source/tests/ieeearithmetic/Finite.cpp" 2>&1); then
    [ "$verdict" = accepted ] || problem "$flag: the compiler builds a source under it"
  elif [ "$verdict" = accepted ]; then
    problem "$flag: the source does not compile:"
    echo "$out"
  elif ! echo "$out" | grep -q 'IEEE arithmetic'; then
    problem "$flag: the source fails for another reason:"
    echo "$out"
  fi
done <<CASES
-ffast-math refused
-ffinite-math-only refused
-Ofast refused
-fno-fast-math accepted
-O2 accepted
CASES

[ "$problems" -eq 0 ] && echo "every flag that gives up IEEE arithmetic refused"
[ "$problems" -eq 0 ]
