#!/usr/bin/env bash
# The program in a real window: a real 'q' and a real Ctrl-C each end it with status 0.
set -u
program="$(realpath "$1")"
. "$(dirname "$0")/x_server.bash"
start_x

start_program N --clock=2024-03-20T21:30
xdotool key --window "$wid" q
wait_program
[ "$status" = 0 ] || { echo "q: exit status $status"; cat "$work/out.log"; exit 1; }

start_program N --clock=2024-03-20T21:30
kill -INT "$ppid_"
wait_program
[ "$status" = 0 ] || { echo "Ctrl-C: exit status $status"; cat "$work/out.log"; exit 1; }

echo "window quit paths: ok"
