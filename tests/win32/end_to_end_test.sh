#!/bin/bash
# kelvox.exe as a new user meets it, under Wine on the test's X display and
# driven from outside by keys: Enter right after start, Edit > Select all and
# Edit > Copy by their mnemonics, the batch read back from the X clipboard,
# Escape in the box, File > Save, whose file must hold exactly those bytes
# and stand alone in its folder, File > Exit, and Alt+F4 after a new start.
# It types into the display and takes its clipboard, so it runs only on the
# test harness's own (tools/xvfb-env.sh), never on a desktop session. Wine's
# output is kept in ARTEFACTS/wine.log and shown when the test fails.
# Usage: end_to_end_test.sh KELVOX.EXE WINE-RUN.SH ARTEFACTS
set -euo pipefail
exe=$1
wine_run=$2
artefacts=$3
if [ -z "${DISPLAY:-}" ] || [ "$DISPLAY" != "${KELVOX_TEST_DISPLAY:-}" ]; then
  echo "end-to-end: skipped: '${DISPLAY:-}' is not the test harness's own display"
  exit 77
fi
mkdir -p "$artefacts"
log="$artefacts/wine.log"
rm -f "$log"
work=$(mktemp -d)
pid=

finish() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "end-to-end: $*" >&2
  if [ -s "$log" ]; then
    echo "end-to-end: Wine's output ($log):" >&2
    cat "$log" >&2
  fi
  exit 1
}

source "$(dirname "$0")/x_window.sh"

# Starts the program, the pointer over its window: where no window manager
# gives the focus, the keys go to the window under the pointer.
start() {
  # Into a file, never a pipe: Wine may leave helpers behind that hold it open.
  KELVOX_WINE_TIMEOUT=120 "$wine_run" "$exe" >>"$log" 2>&1 &
  pid=$!
  window=$(wait_for_window Kelvox) || fail "the window did not open"
  sleep 0.5
  xdotool mousemove --window "$window" 8 8
}

program_ended() { ! kill -0 "$pid" 2>/dev/null; }
# Fails unless $1 ends the program within ten seconds with status 0.
ends_with_zero() {
  eventually program_ended || fail "$1 did not end the program"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "$1 ended the program with status $status"
}

# The help file beside the program is found from its folder.
cd "$(dirname "$exe")"
start
keys Return alt+e s alt+e c
eventually clipboard_is_a_batch || fail "the clipboard holds '${batch:-}', not one password"

# Escape in the output box must leave the window open.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 20)) click 1
keys Escape
sleep 0.5
[ -n "$(xdotool search --name '^Kelvox$' 2>/dev/null)" ] || fail "Escape in the box closed the window"

# File > Save into a folder of its own: the file, and nothing beside it.
keys alt+f s
dialog=$(wait_for_window "Save File As") || fail "the save dialog did not open"
sleep 0.5
xdotool mousemove --window "$dialog" 8 8
saved="$work/saved"
mkdir "$saved"
xdotool type --delay 20 "Z:${saved//\//\\}\\batch"  # Wine's Z: drive is the Unix root
keys Return
eventually test -f "$saved/batch.txt" || fail "Save wrote no $saved/batch.txt"
printf '%s' "$batch" | cmp - "$saved/batch.txt" || fail "the saved file is not the batch"
left=$(ls -A "$saved")
[ "$left" = batch.txt ] || fail "Save left more than the file in its folder: ${left//$'\n'/ }"

keys alt+f x
ends_with_zero "File > Exit"
start
keys alt+F4
ends_with_zero "Alt+F4"
echo "end-to-end: passed"
