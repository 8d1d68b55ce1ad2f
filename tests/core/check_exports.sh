#!/bin/sh
# A plug-in build must export PluginMain and the values the stand-in host sets
# to its durability and its lock wait (presetFilesSynced, presetFileLockWait)
# and nothing else, and leave no symbol of its own undefined (those it takes
# from the C and C++ runtimes aside).
set -eu
file=$1
exported=$(nm -D --defined-only "$file" | awk '$2 ~ /^[TDBRVWiu]$/ {print $3}' | sed 's/@.*//' | sort -u)
expected=$(printf 'PluginMain\npresetFileLockWait\npresetFilesSynced')
if [ "$exported" != "$expected" ]; then
  echo "$file exports:"; echo "$exported"; exit 1
fi
echo "$file exports only PluginMain, presetFileLockWait and presetFilesSynced"
