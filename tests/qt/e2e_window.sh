#!/bin/bash
# End to end: the real program on the X display ($DISPLAY), driven from
# outside as a user would, with keys sent by xdotool and the batch read back
# through the X clipboard with xclip. Keeps a screenshot in ARTEFACTS.
# It types into the display and takes its clipboard, so it runs only on the
# test harness's own (tools/xvfb-env.sh), never on a desktop session.
# Usage: e2e_window.sh PROGRAM ARTEFACTS
set -euo pipefail
program=$1
artefacts=$2
if [ -z "${DISPLAY:-}" ] || [ "$DISPLAY" != "${KELVOX_TEST_DISPLAY:-}" ]; then
  echo "e2e: skipped: '${DISPLAY:-}' is not the test harness's own display"
  exit 77
fi

mkdir -p "$artefacts"
rm -f "$artefacts"/batch.txt "$artefacts"/kelvox-window.png
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; true' EXIT

fail() { echo "e2e: $*" >&2; exit 1; }
# The first visible window whose name is exactly $1.
window_named() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }
# Without a window manager nothing gives a window the focus but us.
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
keys() { xdotool key --clearmodifiers --delay 50 "$@"; sleep 0.3; }
# Waits up to 10 s for the command "$@" to succeed.
eventually() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
# Whether one of the program's menus is open: Qt shows it in a window of its
# own, which no window manager may place (override-redirect).
menu_is_open() {
  local id
  for id in $(xdotool search --onlyvisible --class '^kelvox$' 2>/dev/null); do
    [[ "$(xwininfo -id "$id" 2>/dev/null)" == *"Override Redirect State: yes"* ]] && return 0
  done
  return 1
}
menu_is_closed() { ! menu_is_open; }
# Opens a menu by its mnemonic and, once it is there, takes its item $2.
menu() {
  keys "alt+$1"
  eventually menu_is_open || fail "the menu of alt+$1 did not open"
  keys "$2"
  eventually menu_is_closed || fail "the menu of alt+$1 stayed open after '$2'"
}
start() {
  "$program" &
  pid=$!
  window=$(window_named Kelvox) || fail "the window did not appear"
  focus "$window"
}
clipboard_is_a_batch() {
  batch=$(timeout 10 xclip -o -selection clipboard 2>/dev/null) && [[ "$batch" =~ ^[a-z0-9]{4}\ {6}$ ]]
}
ended_with_zero() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; local status=$?; pid=; return "$status"; }
    sleep 0.1
  done
  fail "the program is still running"
}

start
# Enter right after start: one 4-character password and six spaces.
keys Return
import -window root "$artefacts/kelvox-window.png"
# Edit > Select all, Edit > Copy, by their mnemonics.
menu e s
menu e c
eventually clipboard_is_a_batch || fail "the clipboard holds '${batch:-}'"
targets=$(timeout 10 xclip -o -selection clipboard -t TARGETS)
grep -qx 'x-kde-passwordManagerHint' <<<"$targets" || fail "the copy is not marked secret"

# File > Save into the artefacts folder: exactly those 10 bytes.
menu f s
dialog=$(window_named "Save File As") || fail "no save dialog"
focus "$dialog"
xdotool type --delay 20 "$artefacts/batch.txt"
keys Return
eventually test -s "$artefacts/batch.txt" || fail "nothing was saved"
[ "$(stat -c %s "$artefacts/batch.txt")" = 10 ] || fail "the saved file is not 10 bytes"
printf '%s' "$batch" | cmp -s - "$artefacts/batch.txt" || fail "the saved file is not the batch"
[ "$(stat -c %a "$artefacts/batch.txt")" = 600 ] || fail "the saved file is readable by others"

# Help > Help: the viewer opens the help file found beside the program.
focus "$window"
menu h h
window_named "Kelvox Help" >/dev/null || fail "the help viewer did not open"

# File > Exit ends the program, and so does Alt+F4.
focus "$window"
menu f x
ended_with_zero || fail "File > Exit: exit status $?"
start
keys alt+F4
ended_with_zero || fail "Alt+F4: exit status $?"
echo "e2e: passed; screenshot in $artefacts/kelvox-window.png"
