#!/usr/bin/env bash
# `cmake --install` into a scratch prefix; the installed program, started from another
# folder, must find its own star files and draw the same full chart as the build's program.
# Usage: install_and_run.sh BUILD_DIR SOURCE_DIR BUILD_PROGRAM
set -euo pipefail
build="$1"
built_program="$3"
id=org.caelorim.Caelorim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for f in bin/caelorim share/caelorim/SKY8000.DAT share/caelorim/SKY10000.DAT share/caelorim/SKYMOVE.DAT \
         share/man/man6/caelorim.6.gz share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/$id.png \
         share/doc/caelorim/README.md share/doc/caelorim/PROVENANCE.md; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done

# Every module the build made beside the program is installed too.
for module in "$build"/*.so; do
  [ -e "$module" ] || continue
  [ -n "$(find "$prefix" -name "$(basename "$module")")" ] || { echo "not installed: $module" >&2; exit 1; }
done

# The window module goes to the library folder, where the installed program finds it from
# its own folder: with a display that cannot open it loads that module, then falls back.
compgen -G "$prefix/lib*/caelorim/modules/caelorim-window.so" >/dev/null ||
  compgen -G "$prefix/lib/*/caelorim/modules/caelorim-window.so" >/dev/null ||
  { echo "not installed: the window module" >&2; exit 1; }
trace=$(cd "$work" && env -u WAYLAND_DISPLAY DISPLAY=:caelorim-none SDL_VIDEODRIVER=x11 \
  LD_DEBUG=files "$prefix/bin/caelorim" --clock=2024-03-20T21:30 --keys=q N 2>&1 || true)
grep -q "file=$prefix/lib.*/caelorim/modules/caelorim-window.so" <<<"$trace" ||
  { echo "the installed program did not load its installed window module" >&2; exit 1; }
rm -f "$work/caelorim.png"

# A print to a PDF port draws its pages through the installed page module.
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/caelorim" --headless \
  --clock=2024-03-20T21:30 --lpt1=chart.pdf --keys="p 3" N >"$work/print.log" 2>&1) ||
  { cat "$work/print.log" >&2; echo "the installed program could not print" >&2; exit 1; }
[ "$(head -c 5 "$work/chart.pdf" 2>/dev/null)" = "%PDF-" ] ||
  { cat "$work/print.log" >&2; echo "the installed program wrote no PDF pages" >&2; exit 1; }

# Every star the files hold ("End b"), on a fixed instant, with no display.
chart() {  # chart PROGRAM OUT.png, run in an empty folder of its own
  local run
  run=$(mktemp -d "$work/run.XXXX")
  (cd "$run" && env -u DISPLAY -u WAYLAND_DISPLAY "$1" --headless --clock=2024-03-20T21:30 \
     --keys="End b" --screenshot="$2" N V >"$run/out.log" 2>&1) ||
    { cat "$run/out.log" >&2; echo "run failed: $1" >&2; exit 1; }
}

chart "$built_program" "$work/built.png"
chart "$prefix/bin/caelorim" "$work/installed.png"
cmp "$work/built.png" "$work/installed.png" ||
  { echo "the installed program draws another chart than the build's" >&2; exit 1; }

# The same chart without the installed star files is another picture, so the files
# above were read from the installed tree.
rm "$prefix/share/caelorim/SKY8000.DAT" "$prefix/share/caelorim/SKY10000.DAT"
chart "$prefix/bin/caelorim" "$work/no-files.png"
if cmp -s "$work/installed.png" "$work/no-files.png"; then
  echo "the chart did not change without the star files: were they ever read?" >&2
  exit 1
fi
echo "install test passed"
