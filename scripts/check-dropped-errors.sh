#!/bin/sh
# Finds the error results dropped where the compilers do not look: a lambda's
# or a template's call, a function not marked [[nodiscard]], a std::function, a
# cast to void, std::ignore, std::invoke, a function pointer handed to a
# template, an error overwritten before it is read (README.md, Tests, says
# which forms). Runs the query tests/droppederrors/unused-errors.query with
# clang-query over every source of the sanitizer build as that build compiles
# it (its compile_commands.json, unity batches and precompiled headers), so it
# runs after that build. Names each drop and exits 1 if there is one.
# KX_JOBS limits the parallel jobs.
set -eu
cd "$(dirname "$0")/.."
jobs=${KX_JOBS:-$(nproc)}
build=build-sanitize
query=tests/droppederrors/unused-errors.query
out=$build/dropped-errors
rm -rf "$out"
mkdir -p "$out"
# The sources a target of the single-precision variant (_f, _cs6) compiles are
# those of its double twin: each is read once. Each batch of sources writes
# what the query found into a file of its own.
sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | grep -v 'cmake_pch\.hxx\.cxx$' |
  awk '{
    file[NR] = $0; dir = $0; sub(/\/(Unity\/)?[^\/]*$/, "", dir); seen[dir] = 1; twin = dir
    if (sub(/_f\.dir$/, "_d.dir", twin) || sub(/_cs6\.dir$/, ".dir", twin)) twinOf[NR] = twin
  }
  END { for (i = 1; i <= NR; i++) if (!(i in twinOf) || !(twinOf[i] in seen)) print file[i] }' |
  xargs -P "$jobs" -n 8 sh -c 'build=$0 query=$1 out=$2; shift 2
    clang-query -p "$build" -f "$query" "$@" > "$out/$$.out" 2>&1 || echo "clang-query failed" >> "$out/$$.out"' \
    "$build" "$query" "$out"
if grep -h 'clang-query failed\|error:' "$out"/*.out; then
  echo "check-dropped-errors: the query could not read every source" >&2
  exit 1
fi
drops=$(awk -f tests/droppederrors/report-drops.awk "$out"/*.out | sort -u)
if [ -n "$drops" ]; then
  echo "$drops"
  echo "check-dropped-errors: hand each error on, or drop it with ignoreError and its reason" >&2
  exit 1
fi
echo "check-dropped-errors: no error result dropped"
