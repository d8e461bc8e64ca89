#!/usr/bin/env bash
# The installed program started the way its menu entry starts it, in a real window: it
# opens, a real '1' (answered '0') saves slot 1 into the user's data folder (nothing lands in the folder it
# was started from), and a real 'q' ends it with status 0.
# Usage: menu_start_in_window.sh BUILD_DIR SOURCE_DIR BUILD_PROGRAM
set -u
build="$1"
source_dir="$2"
. "$source_dir/tests/window/x_server.bash"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
desktop="$prefix/share/applications/org.caelorim.Caelorim.desktop"
read -r -a menu_command < <(sed -n 's/^Exec=//p' "$desktop")
[ "${menu_command[0]:-}" = caelorim ] || { echo "unexpected Exec line in $desktop"; exit 1; }
program="$prefix/bin/caelorim"
export XDG_DATA_HOME="$work/data"

start_x
# start_program starts it in $work, which stands for the folder the menu starts it in.
start_program "${menu_command[@]:1}"
xdotool key --window "$wid" 1  # save to slot 1; it asks whether to keep the current time
xdotool key --window "$wid" 0  # keep it
sleep 0.5
xdotool key --window "$wid" q
wait_program
[ "$status" = 0 ] || { echo "exit status $status"; cat "$work/out.log"; exit 1; }
[ -f "$XDG_DATA_HOME/caelorim/CAELORIM.CF1" ] || { echo "no slot in the user folder"; exit 1; }
for f in "$work"/CAELORIM.CF*; do
  [ -e "$f" ] && { echo "a slot landed in the starting folder: $f"; exit 1; }
done
echo "menu start in a window: ok"
