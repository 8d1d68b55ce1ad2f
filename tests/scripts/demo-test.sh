#!/bin/sh
# scripts/demo.sh on a copy of the examples with one script that fails: every
# example still runs, the failed one is marked on the page and named on the
# terminal with its error, the page is this run's, and the demo exits 1. Wrong
# options, an output folder that cannot be made among them, are refused with
# exit 2 before anything is built or written. Runs the kxhost
# already built, building nothing.
# usage: demo-test.sh SOURCE_DIR BUILD_DIR WORK_DIR
set -u
source=$1
built=$2
work=$3
demo=$source/scripts/demo.sh
problems=0

problem() {
  echo "FAIL: $*"
  problems=$((problems + 1))
}

rm -rf "$work"
mkdir -p "$work/examples" "$work/out" "$work/empty"
cp "$source"/examples/*.kx "$work/examples/"
printf 'rect r 0 0 10 10\nselect nosuch\nsave fails.svg\n' > "$work/examples/fails.kx"
echo "a page from an earlier run" > "$work/out/index.html"

status=0
"$demo" --built "$built" --examples "$work/examples" --output "$work/out" > "$work/stdout" 2> "$work/stderr" ||
  status=$?
[ "$status" -eq 1 ] || problem "a failed example: exit $status, not 1"
page=$work/out/index.html
grep -q 'an earlier run' "$page" && problem "the page is the earlier run's"

grep -qxF "demo: fails failed (exit 1); what it printed is in $work/out/fails.out" "$work/stderr" ||
  problem "the terminal does not name the failed example"
grep -qxF "  line 2: no art named 'nosuch'" "$work/stderr" || problem "the terminal does not show its error"
set -- "$work"/examples/*.kx
scripts=$#
[ "$(tail -n 1 "$work/stderr")" = "demo: 1 of $scripts examples failed: fails" ] ||
  problem "the last line is not the count of failures: $(tail -n 1 "$work/stderr")"

failed=$(sed -n '/<section id="fails" class="failed">/,/<\/section>/p' "$page")
echo "$failed" | grep -qF '<h2>fails: failed (exit 1)</h2>' || problem "the page does not mark the failed example"
echo "$failed" | sed -n '/<pre class="errors">/,/<\/pre>/p' | grep -qxF "line 2: no art named 'nosuch'" ||
  problem "the page does not show the failed example's error"
echo "$failed" | grep -qxF 'quitting' || problem "the page does not show what the failed example printed"
echo "$failed" | grep -qF '<img' && problem "the page shows a drawing the failed example did not make"
grep -qF '<p class="summary">Failed: <a href="#fails">fails</a></p>' "$page" || problem "the page's summary"
[ "$(grep -c 'class="failed"' "$page")" -eq 1 ] || problem "examples that ran clean are marked failed"
# What kxhost printed names the build's folders from the build folder.
grep -qF "$built" "$page" && problem "the page shows the build folder's whole path"
echo "$failed" | grep -qxF 'loading &lt;build&gt;/plugins/KALDORIX5-CC/KALDORIX5-CC.so' ||
  problem "the page does not name the plug-in from the build folder"

# Every other example ran, those after the failed one too.
[ "$(grep -c '^<section' "$page")" -eq "$scripts" ] || problem "the page lacks sections"
for script in "$work"/examples/*.kx; do
  [ "$script" = "$work/examples/fails.kx" ] && continue
  drawing=$(sed -n 's/^save \([^ ]*\.svg\)$/\1/p' "$script" | tail -n 1)
  [ -n "$drawing" ] || continue
  [ -s "$work/out/$drawing" ] || problem "$(basename "$script") did not draw $drawing"
  grep -qF "<img src=\"$drawing\"" "$page" || problem "the page does not show $drawing"
done

# Each case: the exit code and the first line written (stdout for 0, stderr
# otherwise); none writes the output folder it names.
untouched=$work/untouched
option_case() {
  expected=$1
  first=$2
  shift 2
  status=0
  "$demo" "$@" > "$work/case.stdout" 2> "$work/case.stderr" || status=$?
  [ "$status" -eq "$expected" ] || problem "$*: exit $status, not $expected"
  stream=$work/case.stderr
  [ "$expected" -eq 0 ] && stream=$work/case.stdout
  [ "$(head -n 1 "$stream")" = "$first" ] || problem "$*: said '$(head -n 1 "$stream")'"
}
builds="KALDORIX5-CC, KALDORIX5-CC2019, KALDORIX5-CC2020, KALDORIX5_CS6"
option_case 0 "usage: scripts/demo.sh [--build NAME] [--examples DIR] [--output DIR] [--built DIR]" \
  --output "$untouched" --built "$built" --help
option_case 2 "demo: unknown option '--frob'" --output "$untouched" --built "$built" --frob
grep -qF "$builds" "$work/case.stderr" || problem "an unknown option does not list the builds"
option_case 2 "demo: unknown build 'NOSUCH' (one of $builds)" --output "$untouched" --built "$built" --build NOSUCH
option_case 2 "demo: --examples needs a value" --output "$untouched" --built "$built" --examples
option_case 2 "demo: --build needs a value" --output "$untouched" --build --built "$built"
option_case 2 "demo: no kxhost built in $work/nowhere (bin/kxhost)" --output "$untouched" --built "$work/nowhere"
option_case 2 "demo: no example scripts (*.kx) in $work/empty" --output "$untouched" --built "$built" \
  --examples "$work/empty"
[ -e "$untouched" ] && problem "a refused run wrote its output folder"
option_case 2 "demo: cannot make the output folder $work/stdout/out: Not a directory" --output "$work/stdout/out" \
  --built "$built"

[ "$problems" -eq 0 ] || exit 1
echo "demo.sh: all cases hold"
