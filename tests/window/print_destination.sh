#!/usr/bin/env bash
# In the window, each print says on stderr where it went: the pages of a .pdf port, the file
# of a raw port (the second port, after Alt-F7).
set -u
program="$(realpath "$1")"
. "$(dirname "$0")/x_server.bash"
start_x

start_program N --clock=2024-03-20T21:30 --lpt1=chart.pdf --lpt2=second.prn
xdotool key --window "$wid" --delay 100 p 1
for _ in $(seq 1 300); do [ -e "$work/chart.pdf" ] && break; sleep 0.1; done
xdotool key --window "$wid" --delay 100 alt+F7 p 1
for _ in $(seq 1 300); do grep -q "second.prn" "$work/out.log" && break; sleep 0.1; done
sleep 1
xdotool key --window "$wid" q
wait_program
[ "$status" = 0 ] || { echo "exit status $status"; cat "$work/out.log"; exit 1; }
for said in "caelorim: printer LPT1: 1 page in chart.pdf" "caelorim: printer LPT2: printed to second.prn"; do
  grep -qxF "$said" "$work/out.log" || { echo "not said: $said"; cat "$work/out.log"; exit 1; }
done
[ -s "$work/second.prn" ] || { echo "second.prn is empty"; exit 1; }
echo "window print destinations: ok"
