#!/bin/bash
# kelvox.exe as a new user meets it, under Wine on the test's X display and
# driven from outside by keys: Enter right after start, Edit > Select all and
# Edit > Copy by their mnemonics, the batch read back from the X clipboard,
# File > Save, whose file must hold exactly those bytes, and File > Exit.
# Usage: end_to_end_test.sh KELVOX.EXE WINE-RUN.SH
set -euo pipefail
exe=$1
wine_run=$2
work=$(mktemp -d)
pid=

finish() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "end-to-end: $*" >&2
  exit 1
}

# Prints the id of the window titled exactly $1, waiting up to ten seconds.
wait_for_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Each key after the one before has been taken (menus open asynchronously).
keys() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}

cd "$(dirname "$exe")"
# Into a file, never a pipe: Wine may leave helpers behind that hold it open.
KELVOX_WINE_TIMEOUT=120 "$wine_run" "$exe" >"$work/wine.log" 2>&1 &
pid=$!
window=$(wait_for_window Kelvox) || fail "the window did not open"
sleep 0.5
# Only the pointer moves: where no window manager gives the focus, the keys
# go to the window under it.
xdotool mousemove --window "$window" 8 8

keys Return alt+e s alt+e c
batch=$(timeout 10 xclip -o -selection clipboard) || fail "no text on the X clipboard"
[[ "$batch" =~ ^[a-z0-9]{4}\ {6}$ ]] || fail "the clipboard holds '$batch'"

# Escape in the output box must leave the window open.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 20)) click 1
keys Escape
sleep 0.5
[ -n "$(xdotool search --name '^Kelvox$' 2>/dev/null)" ] || fail "Escape in the box closed the window"

keys alt+f s
dialog=$(wait_for_window "Save File As") || fail "the save dialog did not open"
sleep 0.5
xdotool mousemove --window "$dialog" 8 8
target="$work/batch"
xdotool type --delay 20 "Z:${target//\//\\}"  # Wine's Z: drive is the Unix root
keys Return
for _ in $(seq 50); do
  [ -f "$target.txt" ] && break
  sleep 0.1
done
[ -f "$target.txt" ] || fail "Save wrote no $target.txt"
printf '%s' "$batch" | cmp - "$target.txt" || fail "the saved file is not the batch"

keys alt+f x
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Exit did not end the program"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "end-to-end: passed"
