#!/usr/bin/env bash
# The Debian package of this build holds exactly what `cmake --install` puts under /usr,
# names the libraries dpkg-shlibdeps found for the program, installs into a throwaway root
# where the program it brings draws the build's chart, and is purged without leftovers.
# Usage: debian_package.sh BUILD_DIR SOURCE_DIR BUILD_PROGRAM
set -euo pipefail
build="$1"
built_program="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PATH="$PATH:/usr/sbin:/sbin"  # dpkg looks for ldconfig there

fail() {
  echo "$*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/caelorim_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $work/out"
deb="${debs[0]}"

# The same files as an install under /usr.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/stage" && find . ! -type d | sort) >"$work/installed.txt"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$work/packaged.txt"
diff -u "$work/installed.txt" "$work/packaged.txt" || fail "the package differs from the install"

# The libraries come from dpkg-shlibdeps, with versions.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libsdl2-2.0-0 libdeflate0 libcairo2; do
  [[ "$depends" =~ (^|, )$lib\ \(\>=\ [^\)]+\) ]] || fail "Depends lacks $lib: $depends"
done

# A throwaway root with an empty package database; the libraries are the host's own, so the
# dependencies are only checked above.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --force-not-root --log=/dev/null "$@" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg $* failed"; }; }
dpkg_root --force-depends -i "$deb"
[ -x "$root/usr/bin/caelorim" ] || fail "the package installed no program"

chart() {  # chart PROGRAM OUT.png, run in an empty folder of its own
  local run
  run=$(mktemp -d "$work/run.XXXX")
  (cd "$run" && env -u DISPLAY -u WAYLAND_DISPLAY "$1" --headless --clock=2024-03-20T21:30 \
     --keys="End b" --screenshot="$2" N V >"$run/out.log" 2>&1) ||
    { cat "$run/out.log" >&2; fail "run failed: $1"; }
}
chart "$built_program" "$work/built.png"
chart "$root/usr/bin/caelorim" "$work/packaged.png"
cmp "$work/built.png" "$work/packaged.png" || fail "the packaged program draws another chart"

dpkg_root -P caelorim
left=$(cd "$root" && find . -path ./var -prune -o ! -name . -print)
[ -z "$left" ] || fail "left after purging: $left"
echo "package test passed"
