# Sourced by the test scripts: a virtual X server of this run's own for the
# GUI tests. The server takes a free display itself and names it once it
# listens (-displayfd), so a concurrent run or a stale server never shares
# ours. KELVOX_TEST_DISPLAY marks the display as the harness's own: the
# end-to-end tests type into no other.
kelvox_xvfb_start() {
  local named
  named=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$named" >/dev/null 2>&1 &
  KELVOX_XVFB_PID=$!
  local number=
  for _ in $(seq 100); do
    number=$(grep -x '[0-9]\+' "$named" || true)
    if [ -n "$number" ] || ! kill -0 "$KELVOX_XVFB_PID" 2>/dev/null; then break; fi
    sleep 0.1
  done
  rm -f "$named"
  if [ -z "$number" ]; then
    echo "xvfb: the server did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
  export KELVOX_TEST_DISPLAY=$DISPLAY
  kelvox_xvfb_check
}

# Fails unless our server is still running. While it runs it holds the
# display's socket, so nobody else can serve $DISPLAY.
kelvox_xvfb_check() {
  local state=
  read -r _ _ state _ 2>/dev/null <"/proc/$KELVOX_XVFB_PID/stat" || true
  if [ -z "$state" ] || [ "$state" = Z ]; then
    echo "xvfb: our server (process $KELVOX_XVFB_PID) has ended; $DISPLAY is not ours" >&2
    return 1
  fi
}

kelvox_xvfb_stop() {
  if [ -n "${KELVOX_XVFB_PID:-}" ]; then
    kill "$KELVOX_XVFB_PID" 2>/dev/null || true
    wait "$KELVOX_XVFB_PID" 2>/dev/null || true
  fi
}
