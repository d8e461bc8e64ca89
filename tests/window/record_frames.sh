#!/usr/bin/env bash
# --record in the window: Auto mode runs for a while and stops; the frames are numbered from
# 1 without a gap, each differs from the one before, and the last is the screen that
# PrintScreen saves once the sky stands still.
set -u
program="$(realpath "$1")"
. "$(dirname "$0")/x_server.bash"
start_x

mkdir "$work/frames"
start_program N --clock=2024-03-20T21:30 --record=frames/%04d.png
xdotool key --window "$wid" a
sleep 1.5
xdotool key --window "$wid" a
sleep 1
xdotool key --window "$wid" Print
for _ in $(seq 1 100); do [ -s "$work/caelorim-1.png" ] && break; sleep 0.1; done
xdotool key --window "$wid" q
wait_program
[ "$status" = 0 ] || { echo "exit status $status"; cat "$work/out.log"; exit 1; }

count=$(find "$work/frames" -type f | wc -l)
# The first chart, at least two of Auto mode, and the chart as it stopped.
[ "$count" -ge 4 ] || { echo "only $count frames"; ls "$work/frames"; exit 1; }
for n in $(seq 1 "$count"); do
  f=$(printf '%s/frames/%04d.png' "$work" "$n")
  [ -s "$f" ] || { echo "frame $n missing"; ls "$work/frames"; exit 1; }
  if [ "$n" -gt 1 ] && cmp -s "$f" "$previous"; then echo "frame $n repeats frame $((n - 1))"; exit 1; fi
  previous=$f
done
# The same screen makes the same file: the encoder is deterministic.
cmp -s "$previous" "$work/caelorim-1.png" || { echo "the last frame is not the screen shown"; exit 1; }
echo "recorded $count frames in the window: ok"
