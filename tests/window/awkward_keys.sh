#!/usr/bin/env bash
# Real key events through the window give the PC keyboard codes that the same key names
# give headless: the SDL host and the key-name table agree.
set -u
program="$(realpath "$1")"
. "$(dirname "$0")/x_server.bash"
start_x

# xdotool key name, then our key name.
pairs=(
  "ctrl+Left Ctrl-Left"
  "alt+F1 Alt-F1"
  "shift+F8 Shift-F8"
  "shift+Tab Shift-Tab"
  "ctrl+Return Ctrl-Enter"
  "F12 F12"
  "at @"
  "alt+k Alt-k"
  "H H"
  "Home Home"
  "ctrl+k Ctrl-k"
  "alt+Up Alt-Up"
)

start_program N --clock=2024-03-20T21:30 --key-log=window.keys
names=()
for p in "${pairs[@]}"; do
  set -- $p
  xdotool key --window "$wid" --delay 60 "$1"
  names+=("$2")
  sleep 0.15
done
xdotool key --window "$wid" q
wait_program
[ "$status" = 0 ] || { echo "exit status $status"; cat "$work/out.log"; exit 1; }

(cd "$work" && "$program" --headless N --clock=2024-03-20T21:30 --key-log=headless.keys \
   --keys="${names[*]} q") >/dev/null 2>&1 || { echo "headless run failed"; exit 1; }
if ! diff "$work/headless.keys" "$work/window.keys"; then
  echo "the window delivered other codes than the key table (left: headless, right: window)"
  exit 1
fi
echo "awkward keys: ok ($(wc -l <"$work/window.keys") keystrokes)"
