#!/bin/sh
# Times the README's test command as CI runs it: on a fresh clone of the
# committed HEAD, pinned to two cores (KX_CPUS, "0,1" by default). Prints the
# time of each stage (scripts/test.sh announces them) and the whole.
# Usage: scripts/ci-time.sh [REV]   (the clone is left in KX_CLONE, a temp folder by default)
set -eu
cd "$(dirname "$0")/.."
rev=${1:-HEAD}
cpus=${KX_CPUS:-0,1}
clone=${KX_CLONE:-$(mktemp -d /tmp/kx-ci-time.XXXXXX)}
log=$clone.log
# mktemp makes the folder private; a test runs kxhost as another user, who must reach the build.
chmod 755 "$clone"

git clone -q --no-local . "$clone"
git -C "$clone" checkout -q "$(git rev-parse "$rev")"
echo "timing scripts/test.sh at $(git rev-parse --short "$rev") on cores $cpus in $clone (log: $log)"
start=$(date +%s)
status=0
taskset -c "$cpus" "$clone/scripts/test.sh" > "$log" 2>&1 || status=$?
total=$(( $(date +%s) - start ))
grep '^== stage' "$log" || true
echo "total: $((total / 60)) min $((total % 60)) s, exit $status"
exit "$status"
