#!/bin/sh
# Sets up, builds, and runs the command-line host on every example script, then
# writes the page showing each script beside the drawing it saved (or what it
# printed). Every example runs even when one fails; a failed one is marked on
# the page and named on the terminal with its errors, and the demo exits 1.
set -eu
caller=$(pwd)
cd "$(dirname "$0")/.."
root=$(pwd)

# The builds are the ones CMake declares, so that this list cannot drift.
builds=$(sed -n 's/^kx_add_plugin_build(\([^ )]*\).*/\1/p' CMakeLists.txt | tr '\n' ' ' | sed 's/ $//')
listed=$(echo "$builds" | sed 's/ /, /g')

usage() {
  cat <<EOF
usage: scripts/demo.sh [--build NAME] [--examples DIR] [--output DIR] [--built DIR]
Installs what is missing, builds kxhost and one build of the plug-in (build/,
the plain preset), runs every example script (*.kx) in it, each in a fresh home,
and writes to the output folder each script's drawing, what it printed
(NAME.out, its errors in NAME.err) and index.html, one page showing each script
beside the drawing it made or what it printed. An example that fails is marked
on the page with what it printed and named on the terminal with its errors; the
others still run. Exits 0 when every example ran clean, 1 when one failed or
the build did, 2 for wrong arguments (an output folder that cannot be made or
written among them).
  --build NAME    the build to run (default KALDORIX5-CC), one of
                  $listed
  --examples DIR  the folder of scripts to run (default examples)
  --output DIR    where the drawings, the homes and the page go (default build/demo)
  --built DIR     runs the kxhost and plug-ins already built in the build folder
                  DIR as they are: installs and builds nothing
  --help, -h      prints this
KX_JOBS limits the build's parallel jobs (default: as many as there are cores).
EOF
}

fail_usage() {
  echo "demo: $1" >&2
  usage >&2
  exit 2
}

# A relative folder given on the command line names one below the caller's.
from_caller() {
  case $1 in
    /*) echo "$1" ;;
    *) echo "$caller/$1" ;;
  esac
}

plugin=KALDORIX5-CC
# Each folder is named in messages as the caller gave it (the defaults from
# the checkout), never by this machine's whole path.
examples=$root/examples
examples_shown=examples
output=$root/build/demo
shown=build/demo
built=""
while [ $# -gt 0 ]; do
  option=$1
  shift
  case $option in
    --help | -h)
      usage
      exit 0
      ;;
    --build | --examples | --output | --built)
      case ${1-} in
        "" | --*) fail_usage "$option needs a value" ;;
      esac
      value=$1
      shift
      case $option in
        --build) plugin=$value ;;
        --examples)
          examples=$(from_caller "$value")
          examples_shown=$value
          ;;
        --output)
          output=$(from_caller "$value")
          shown=$value
          ;;
        --built)
          built=$(from_caller "$value")
          built_shown=$value
          ;;
      esac
      ;;
    *) fail_usage "unknown option '$option'" ;;
  esac
done
case " $builds " in
  *" $plugin "*) ;;
  *)
    echo "demo: unknown build '$plugin' (one of $listed)" >&2
    exit 2
    ;;
esac
for script in "$examples"/*.kx; do
  [ -f "$script" ] && break
done
if [ ! -f "$script" ]; then
  echo "demo: no example scripts (*.kx) in $examples_shown" >&2
  exit 2
fi

if [ -n "$built" ] && [ ! -x "$built/bin/kxhost" ]; then
  echo "demo: no kxhost built in $built_shown (bin/kxhost)" >&2
  exit 2
fi

# An output folder that cannot be made or written is a wrong argument too.
if ! made=$(mkdir -p "$output" 2>&1); then
  echo "demo: cannot make the output folder $shown: ${made##*: }" >&2
  exit 2
fi
if [ ! -w "$output" ]; then
  echo "demo: cannot write in the output folder $shown" >&2
  exit 2
fi
# A page left there is always a whole run's: this run's once it has finished.
rm -f "$output/index.html"
if [ -n "$built" ]; then
  kxhost=$built/bin/kxhost
else
  scripts/install-deps.sh
  # Only what the chosen build runs on: kxhost and that plug-in (the
  # single-precision build also needs kxhost_cs6, which kxhost hands it over to).
  targets="kxhost $plugin"
  [ "$plugin" = "KALDORIX5_CS6" ] && targets="$targets kxhost_cs6"
  cmake --preset plain >/dev/null
  # shellcheck disable=SC2086
  cmake --build build -j "${KX_JOBS:-$(nproc)}" --target $targets
  kxhost=$root/build/bin/kxhost
fi
cd "$output"

html_escape() {
  sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g'
}

page=index.html.tmp
sections=sections.tmp
: > "$sections"
failed=""
summary=""
ran=0
failures=0
for script in "$examples"/*.kx; do
  name=$(basename "$script" .kx)
  ran=$((ran + 1))
  rm -rf "homes/$name"
  status=0
  "$kxhost" --quiet --build "$plugin" --root "homes/$name" --script "$script" > "$name.out" 2> "$name.err" || status=$?
  drawing=$(sed -n 's/^save \([^ ]*\.svg\)$/\1/p' "$script" | tail -n 1)
  title=$(printf '%s' "$name" | html_escape)
  {
    if [ "$status" -ne 0 ]; then
      echo "<section id=\"$title\" class=\"failed\"><div><h2>$title: failed (exit $status)</h2><pre>"
    else
      echo "<section id=\"$title\"><div><h2>$title</h2><pre>"
    fi
    html_escape < "$script"
    echo '</pre></div><div>'
    if [ "$status" -eq 0 ] && [ -n "$drawing" ]; then
      echo "<img src=\"$(printf '%s' "$drawing" | html_escape)\" alt=\"$title\">"
    else
      if [ -s "$name.err" ]; then
        echo '<pre class="errors">'
        html_escape < "$name.err"
        echo '</pre>'
      fi
      echo '<pre>'
      html_escape < "$name.out"
      echo '</pre>'
    fi
    echo '</div></section>'
  } >> "$sections"
  if [ "$status" -ne 0 ]; then
    failed="$failed $name"
    failures=$((failures + 1))
    summary="$summary <a href=\"#$title\">$title</a>"
    echo "demo: $name failed (exit $status); what it printed is in $shown/$name.out" >&2
    sed 's/^/  /' "$name.err" >&2
  elif [ -n "$drawing" ]; then
    echo "wrote $shown/$drawing"
  fi
done

{
  echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>KALDORIX 5 demo</title>'
  echo '<style>body{font-family:sans-serif;margin:2em}section{display:flex;gap:2em;align-items:flex-start;'
  echo 'border-top:1px solid #ccc;padding:1em 0}pre{font-size:12px;max-width:48em;overflow:auto;background:#f6f6f6;'
  echo 'padding:1em;margin:0}img{max-width:48em;border:1px solid #ddd}.failed h2,.summary{color:#b00}'
  echo '.errors{background:#fde8e8}</style></head><body><h1>KALDORIX 5 demo</h1>'
  [ -z "$summary" ] || echo "<p class=\"summary\">Failed:$summary</p>"
  cat "$sections"
  echo '</body></html>'
} > "$page"
rm "$sections"
mv "$page" index.html
echo "wrote $shown/index.html"
if [ -n "$failed" ]; then
  echo "demo: $failures of $ran examples failed:$failed" >&2
  exit 1
fi
