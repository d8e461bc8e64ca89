#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the manual page pass their own checkers, and
# each icon has the size its name says.
# Usage: metadata_validates.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
id=org.caelorim.Caelorim
status=0

desktop-file-validate "$source/desktop/$id.desktop" || status=1
appstreamcli validate --no-net "$build/$id.metainfo.xml" || status=1

# man prints troff's warnings (unknown macros, bad escapes, lines it cannot fit) on stderr.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$build/caelorim.6.gz" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "the manual page renders with warnings:" >&2
  echo "$warnings" >&2
  status=1
fi

for png in "$build"/icons/caelorim-*.png; do
  want=${png##*-}
  want=${want%.png}
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  w=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  h=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  if [ "$w" != "$want" ] || [ "$h" != "$want" ]; then
    echo "$png is ${w}x${h}, not ${want}x${want}" >&2
    status=1
  fi
done
exit $status
