# Sourced by the test scripts: a virtual X server for the GUI tests, on the
# first free display from :90.
kelvox_xvfb_start() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  KELVOX_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && return 0
    sleep 0.1
  done
  echo "xvfb: the server did not start on $DISPLAY" >&2
  return 1
}

kelvox_xvfb_stop() {
  [ -n "${KELVOX_XVFB_PID:-}" ] && kill "$KELVOX_XVFB_PID" 2>/dev/null || true
}
