#!/bin/sh
# Sets up, builds, and runs the command-line host on every example script, then
# writes build/demo/index.html: each script beside the drawing it saved (or what
# it printed, for scripts that draw nothing).
# Extra arguments go to kxhost (e.g. --build KALDORIX5_CS6).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kxhost kxhost_cs6 KALDORIX5-CC KALDORIX5-CC2019 KALDORIX5-CC2020 KALDORIX5_CS6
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
