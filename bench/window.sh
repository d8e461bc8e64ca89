#!/usr/bin/env bash
# The window's start-up and memory, for each way of showing the picture: SDL's software
# renderer into the window's shared-memory picture (what the program uses), the same with
# SDL's default OpenGL-backed window picture, and the OpenGL renderer. Each runs RUNS times
# (default 9) in an X server of its own, alternately; prints the medians of the lines that
# build/release/caelorim_window_start prints (time and CPU to the first chart on screen, the
# resident memory then, a frame's cost).
#
#   bench/window.sh [BUILD_DIR] [RUNS]       BUILD_DIR defaults to build/release
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$here/build/release}")"
runs="${2:-9}"
probe="$build/caelorim_window_start"
[ -x "$probe" ] || { echo "window.sh: build caelorim_window_start first" >&2; exit 2; }
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  trap 'kill $xpid' EXIT
  for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  export DISPLAY=":$n"
  break
done
python3 - "$probe" "$runs" <<'PY'
import os, re, statistics, subprocess, sys
probe, runs = sys.argv[1], int(sys.argv[2])
ways = [
    ("software renderer, shared-memory picture", {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"}),
    ("software renderer, OpenGL-backed picture", {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "1"}),
    ("OpenGL renderer", {"SDL_RENDER_DRIVER": "opengl", "SDL_FRAMEBUFFER_ACCELERATION": "1"}),
]
keys = ["on screen", "CPU to screen", "resident", "frame", "frame CPU"]
results = {name: {k: [] for k in keys} for name, _ in ways}
for _ in range(runs):
    for name, env in ways:
        out = subprocess.run([probe], env={**os.environ, **env}, capture_output=True, text=True, check=True).stdout
        m = re.search(r"on screen ([\d.]+) ms \(CPU ([\d.]+), resident (\d+) KB\); a frame ([\d.]+) ms \(CPU ([\d.]+)\)", out)
        for k, v in zip(keys, m.groups()):
            results[name][k].append(float(v))
print(f"{'':42} {'to screen ms':>12} {'CPU ms':>7} {'resident MB':>11} {'frame ms':>8} {'frame CPU':>9}   (medians of {runs})")
for name, _ in ways:
    r = {k: statistics.median(v) for k, v in results[name].items()}
    print(f"{name:42} {r['on screen']:12.1f} {r['CPU to screen']:7.1f} {r['resident'] / 1024:11.1f} {r['frame']:8.2f} {r['frame CPU']:9.2f}")
PY
