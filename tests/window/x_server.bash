# Shared by the real-window tests: an X server of our own, the program in it, and waits.
# Sourced, not run.

ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"  # the X and SDL libraries keep some memory
export ASAN_OPTIONS

work=$(mktemp -d)
xpid=""
cleanup() {
  [ -n "${ppid_:-}" ] && kill -9 "$ppid_" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_x() {
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xpid=$!
    for _ in $(seq 1 100); do
      [ -e "/tmp/.X11-unix/X$n" ] && { export DISPLAY=":$n"; return 0; }
      kill -0 "$xpid" 2>/dev/null || break
      sleep 0.1
    done
  done
  echo "could not start Xvfb" >&2
  exit 1
}

# start_program ARGS...: runs the program in the background in $work; sets ppid_ and wid.
start_program() {
  (cd "$work" && exec "$program" "$@") >"$work/out.log" 2>&1 &
  ppid_=$!
  wid=""
  for _ in $(seq 1 200); do
    wid=$(xdotool search --name '^Caelorim$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    echo "no window appeared" >&2
    cat "$work/out.log" >&2
    exit 1
  fi
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.5  # let the first chart come up
}

# wait_program: waits up to 30 s for the program; sets status to its exit status.
wait_program() {
  status="timeout"
  for _ in $(seq 1 300); do
    if ! kill -0 "$ppid_" 2>/dev/null; then
      wait "$ppid_"
      status=$?
      ppid_=""
      return 0
    fi
    sleep 0.1
  done
}
