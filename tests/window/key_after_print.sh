#!/usr/bin/env bash
# In the window a laser print is over in moments, and the key typed after it is the next
# command: '6' then '0' (the answer to its question) saves slot 6. A key typed while the
# print runs stops it, and the window says so on stderr, naming the port.
set -u
program="$(realpath "$1")"
. "$(dirname "$0")/x_server.bash"
start_x

start_program N --clock=2024-03-20T21:30 --lpt1=chart.pdf
xdotool key --window "$wid" --delay 100 p 3
# Long enough for any whole print; a print paced like the main loop took over a minute.
for _ in $(seq 1 150); do grep -q "chart.pdf" "$work/out.log" && break; sleep 0.1; done
xdotool key --window "$wid" --delay 150 6 0
for _ in $(seq 1 100); do [ -e "$work/CAELORIM.CF6" ] && break; sleep 0.1; done
# The same print with a key hard on its heels: stopped, and said.
xdotool key --window "$wid" --delay 0 p 3 x
for _ in $(seq 1 150); do grep -q "stopped" "$work/out.log" && break; sleep 0.1; done
sleep 0.5
xdotool key --window "$wid" q
wait_program
[ "$status" = 0 ] || { echo "exit status $status"; cat "$work/out.log"; exit 1; }
[ -e "$work/CAELORIM.CF6" ] || { echo "the key after the print saved no slot 6"; cat "$work/out.log"; exit 1; }
[ "$(grep -c "stopped" "$work/out.log")" = 1 ] || { echo "not one stopped print"; cat "$work/out.log"; exit 1; }
grep -q "^caelorim: printer LPT1: the print was stopped by a key after [0-9]* of 800 raster rows$" "$work/out.log" ||
  { echo "the stopped print was not said"; cat "$work/out.log"; exit 1; }
echo "key after a print: ok"
