#!/usr/bin/env bash
# --scale=auto on a 2560x1440 screen: the window opens as large as a whole multiple of the
# VGA screen fits, the chart is drawn that many times finer, and a resize, Alt-Enter and
# PrintScreen follow the window's size; the pointer still moves the read-out.
set -u
program="$(realpath "$1")"
xvfb_screen=2560x1440x24
. "$(dirname "$0")/x_server.bash"
start_x

size_of() {  # a PNG's width x height, from its header
  python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"
}
shot() {  # PrintScreen, and the size of the n-th screenshot
  xdotool key --window "$wid" Print
  for _ in $(seq 1 100); do [ -s "$work/caelorim-$1.png" ] && break; sleep 0.1; done
  sleep 0.3
  size_of "$work/caelorim-$1.png"
}
expect() {
  [ "$2" = "$3" ] || { echo "$1: screenshot $2, want $3"; cat "$work/out.log"; exit 1; }
}

start_program N --clock=2024-03-20T21:30 --scale=auto
sleep 1
expect "at start" "$(shot 1)" 1920x1440

xdotool windowsize --sync "$wid" 1300 975
sleep 1
expect "resized" "$(shot 2)" 1280x960

xdotool windowsize --sync "$wid" 700 525
sleep 1
expect "small" "$(shot 3)" 640x480

xdotool key --window "$wid" alt+Return
sleep 1.5
expect "fullscreen" "$(shot 4)" 1920x1440

# The pointer over the chart's top left moves the read-out: the shot differs from one
# taken with the pointer elsewhere.
xdotool mousemove --window "$wid" 400 300
sleep 0.5
shot 5 >/dev/null
xdotool mousemove --window "$wid" 1500 900
sleep 0.5
shot 6 >/dev/null
cmp -s "$work/caelorim-5.png" "$work/caelorim-6.png" && { echo "the pointer changed nothing"; exit 1; }

xdotool key --window "$wid" q
wait_program
[ "$status" = 0 ] || { echo "exit status $status"; cat "$work/out.log"; exit 1; }
echo "scale auto: ok"
