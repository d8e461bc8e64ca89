#!/usr/bin/env bash
# A break (Ctrl-C or SIGTERM) ends the program in a real window also while it waits for a
# key: at a prompt, in a pick list, on the key after Space. Nothing else happens meanwhile,
# so only the break can end the wait.
set -u
program="$(realpath "$1")"
. "$(dirname "$0")/x_server.bash"
start_x

# xdotool key name, then the signal to send while the program waits after it.
cases=("p INT" "5 TERM" "space INT" "l TERM" "f INT")
for c in "${cases[@]}"; do
  set -- $c
  start_program N --clock=2024-03-20T21:30
  xdotool key --window "$wid" "$1"
  sleep 0.5  # the prompt is up and waiting
  kill "-$2" "$ppid_"
  # Far longer than a frame; a missed break never ends at all.
  status="still waiting"
  for _ in $(seq 1 50); do
    if ! kill -0 "$ppid_" 2>/dev/null; then
      wait "$ppid_"
      status=$?
      ppid_=""
      break
    fi
    sleep 0.1
  done
  [ "$status" = 0 ] || { echo "$1 then SIG$2: $status after 5 s"; cat "$work/out.log"; exit 1; }
done

echo "breaks while waiting for a key: ok"
