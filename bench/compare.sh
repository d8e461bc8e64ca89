#!/usr/bin/env bash
# Whole-process timings: a headless chart to PNG, --version, and xplanet drawing a starry
# 640x480 PNG, run alternately (RUNS times each, default 15) so that every figure comes
# from the same minutes on the same machine. Prints the median CPU time (user + system),
# wall time and peak resident memory of each, and the ratios of the medians.
#
#   bench/compare.sh [PROGRAM] [RUNS]      PROGRAM defaults to build/release/caelorim
#
# xplanet is a Debian package (apt-get install xplanet); it is used only here. GNU time
# (/usr/bin/time, Debian package time) gives the peak memory.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$(realpath "${1:-$here/build/release/caelorim}")"
runs="${2:-15}"
command -v xplanet >/dev/null || { echo "compare.sh: xplanet is not installed (apt-get install xplanet)" >&2; exit 2; }
[ -x "$program" ] || { echo "compare.sh: no program at $program" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

python3 - "$program" "$runs" <<'PY'
import os, resource, statistics, subprocess, sys, time

program, runs = sys.argv[1], int(sys.argv[2])
cases = [
    ("caelorim chart PNG", [program, "--headless", "--clock=2024-03-20T21:30", "--screenshot=c.png", "N", "V"]),
    ("caelorim --version", [program, "--version"]),
    ("xplanet PNG", ["xplanet", "-num_times", "1", "-output", "x.png", "-geometry", "640x480",
                     "-starfreq", "1", "-arc_file", "constellations"]),
]

def run(argv):
    # wait4 gives the child's CPU time to the microsecond. Its peak memory would count the
    # forked Python as well, so that comes from GNU time (as `time -v` reports it), run
    # separately so that time's own start-up stays out of the CPU figure.
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"compare.sh: {argv[0]} failed ({status})")
    peak = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", "peak.txt"] + argv,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open("peak.txt") as f:
        rss_kb = int(f.read().split()[-1])
    return (usage.ru_utime + usage.ru_stime) * 1000, wall * 1000, rss_kb / 1024

results = {name: [] for name, _ in cases}
for _ in range(runs):
    for name, argv in cases:
        results[name].append(run(argv))

medians = {}
print(f"{'':22} {'CPU ms':>8} {'wall ms':>8} {'peak MB':>8}   (medians of {runs} runs)")
for name, _ in cases:
    cpu, wall, rss = (statistics.median(v[i] for v in results[name]) for i in range(3))
    medians[name] = (cpu, wall, rss)
    print(f"{name:22} {cpu:8.2f} {wall:8.2f} {rss:8.2f}")
c, x = medians["caelorim chart PNG"], medians["xplanet PNG"]
print(f"xplanet / caelorim: CPU {x[0] / c[0]:.1f}x, wall {x[1] / c[1]:.1f}x")
print(f"PNG sizes: caelorim {os.path.getsize('c.png')} bytes, xplanet {os.path.getsize('x.png')} bytes")
PY
