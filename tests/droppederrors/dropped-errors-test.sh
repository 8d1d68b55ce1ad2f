#!/bin/sh
# Holds that an error dropped through each kind of call and in each form of
# statement is refused: each case of Drops.cpp compiles clean (warnings are
# errors) when the error is handed on or read, and the static check
# (scripts/check-dropped-errors.sh, the same query) finds nothing there;
# dropped, it fails to compile with an unused result or an unused error local
# (a variable never read, or set and never read) where the table names
# this build's compiler (a kind one compiler does not check, the other build's
# does: the test command builds both), and the static check finds it, whatever
# the kind.
# usage: dropped-errors-test.sh COMPILER_ID SOURCE_DIR CLANG_QUERY CXX [FLAGS...]
set -u
compiler=$1
source=$2
query=$3
shift 3
problems=0

problem() {
  echo "FAIL: $*"
  problems=$((problems + 1))
}

command -v "$query" >/dev/null 2>&1 || problem "no clang-query ($query): the static check cannot run"

while read -r kind refusedBy; do
  case=$source/tests/droppederrors/Drops.cpp
  flags="-std=c++20 -I$source/platform/sdk -DCASE_$kind"
  # gcc checks calls through pointers after parsing: an object file is made.
  # shellcheck disable=SC2086
  if ! out=$("$@" $flags -Werror -c -o /dev/null "$case" 2>&1); then
    problem "$kind: the case does not compile with the error handed on:"
    echo "$out"
  fi
  case " $refusedBy " in
    *" $compiler "*)
      # shellcheck disable=SC2086
      if out=$("$@" $flags -DDROP -c -o /dev/null "$case" 2>&1); then
        problem "$kind: $compiler compiles an error dropped this way"
      elif ! echo "$out" | grep -q 'unused-result\|unused-variable\|unused-but-set-variable'; then
        problem "$kind: the dropped error fails for another reason:"
        echo "$out"
      fi
      ;;
  esac
  command -v "$query" >/dev/null 2>&1 || continue
  found() {
    # shellcheck disable=SC2086
    "$query" -f "$source/tests/droppederrors/unused-errors.query" "$case" -- $flags "$@" 2>&1 |
      awk -f "$source/tests/droppederrors/report-drops.awk" | wc -l
  }
  [ "$(found -DDROP)" -gt 0 ] || problem "$kind: the static check misses an error dropped this way"
  [ "$(found)" -eq 0 ] || problem "$kind: the static check takes an error handed on for a dropped one"
done <<CASES
function GNU Clang
suite GNU Clang
errorFunction GNU Clang
pointerTypedef GNU
pointerParameter GNU Clang
memberPointer GNU
virtualCall Clang
unmarkedFunction
lambda
deducedLambda
genericCallable
stdFunction
voidCast
comma GNU Clang
conditional Clang
nested GNU Clang
ifInit GNU Clang
switchInit GNU Clang
forInit GNU Clang
rangeForInit GNU Clang
label GNU Clang
deadStore
deadInitialisation
nestedStore
deepNestedStore
unreadLocal GNU Clang
unreadStore GNU Clang
maybeUnused
maybeUnusedStore
voidCastLocal
stdIgnore
invokeMember
invokeFunction
invokePointer
invokeLambda
invokeErrorFunction
templatePointer
templateMemberPointer
templateInvoke
CASES

[ "$problems" -eq 0 ] && echo "every dropped error refused"
[ "$problems" -eq 0 ]
