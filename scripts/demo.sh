#!/bin/sh
# Sets up, builds, and runs the command-line host on every example script, then
# writes build/demo/index.html: each script beside the drawing it saved (or what
# it printed, for scripts that draw nothing).
# Extra arguments go to kxhost (e.g. --build KALDORIX5_CS6).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only what the chosen build runs on: kxhost and that plug-in (the
# single-precision build also needs kxhost_cs6, which kxhost hands it over to).
plugin=KALDORIX5-CC
previous=""
for arg in "$@"; do
  [ "$previous" = "--build" ] && plugin=$arg
  previous=$arg
done
targets="kxhost $plugin"
[ "$plugin" = "KALDORIX5_CS6" ] && targets="$targets kxhost_cs6"
cmake --preset plain >/dev/null
# shellcheck disable=SC2086
cmake --build build --target $targets
mkdir -p build/demo
examples=$(pwd)/examples
cd build/demo

html_escape() {
  sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' "$1"
}

page=index.html
{
  echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>KALDORIX 5 demo</title>'
  echo '<style>body{font-family:sans-serif;margin:2em}section{display:flex;gap:2em;align-items:flex-start;'
  echo 'border-top:1px solid #ccc;padding:1em 0}pre{font-size:12px;max-width:48em;overflow:auto;background:#f6f6f6;'
  echo 'padding:1em;margin:0}img{max-width:48em;border:1px solid #ddd}</style></head><body><h1>KALDORIX 5 demo</h1>'
} > "$page.tmp"

for script in "$examples"/*.kx; do
  name=$(basename "$script" .kx)
  rm -rf "../kxhost-home/$name"
  ../bin/kxhost --quiet --root "../kxhost-home/$name" --script "$script" "$@" > "$name.out" 2>&1
  drawing=$(sed -n 's/^save \([^ ]*\.svg\)$/\1/p' "$script" | tail -n 1)
  {
    echo "<section><div><h2>$name</h2><pre>"
    html_escape "$script"
    echo '</pre></div><div>'
    if [ -n "$drawing" ]; then
      echo "<img src=\"$drawing\" alt=\"$name\">"
      echo "wrote build/demo/$drawing" >&2
    else
      echo '<pre>'
      html_escape "$name.out"
      echo '</pre>'
    fi
    echo '</div></section>'
  } >> "$page.tmp"
done
echo '</body></html>' >> "$page.tmp"
mv "$page.tmp" "$page"
echo "wrote build/demo/$page"
