#!/bin/bash
# A password typed on a terminal: asked for on standard error, not echoed,
# and audited; the terminal echoes again afterwards, also when an interrupt
# ends the program at the prompt.
# Arguments: the program, then the options of an audit that takes moments.
set -eu
cli=$1
audit=(audit "${@:2}")
password=74057421
dir=$(mktemp -d)
session=
cleanup() {
  exec 3>&-
  [[ -z $session ]] || kill "$session" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "$*" >&2
  exit 1
}

# Runs the shell command $1 on a terminal of script(1), whose input is a
# pipe held open on descriptor 3, and waits for the prompt. The interrupt,
# which a job in the background ignores, is let through as on a terminal.
start() {
  rm -f "$dir/input" "$dir/terminal"
  mkfifo "$dir/input"
  env --default-signal=INT script -qefc "$1" "$dir/terminal" <"$dir/input" >/dev/null &
  session=$!
  exec 3>"$dir/input"
  for _ in $(seq 100); do
    if grep -q 'Password to audit: ' "$dir/terminal" 2>/dev/null; then return; fi
    sleep 0.1
  done
  fail "no prompt on the terminal: $(cat "$dir/terminal")"
}
finish() {
  exec 3>&-
  wait "$session" || true
  session=
}
# The terminal's echo as `stty -a` shows it at the end: echo or -echo.
echo_at_end() {
  tr -d '\r' <"$dir/terminal" | grep -o -- ' -\?echo ' | tail -n 1 | tr -d ' '
}

start "$(printf '%q ' "$cli" "${audit[@]}" --json) >$dir/report; stty -a"
printf '%s\n' "$password" >&3
finish
if grep -q "$password" "$dir/terminal"; then fail "the typed password was echoed"; fi
grep -q "^{\"password\": \"$password\", \"count\": [1-9]" "$dir/report" ||
  fail "the typed password was not audited: $(cat "$dir/report")"
[[ $(echo_at_end) == echo ]] || fail "no echo after the audit: $(echo_at_end)"

# Interrupted at the prompt: the program, the grandchild of script(1)
# through its shell, ends as by the interrupt, and the shell goes on.
start "$(printf '%q ' "$cli" "${audit[@]}"); printf 'status %s\\n' \$?; stty -a"
shell=$(pgrep -P "$session")
kill -INT "$(pgrep -P "$shell")"
finish
grep -q 'status 130' "$dir/terminal" || fail "not ended by the interrupt: $(cat "$dir/terminal")"
[[ $(echo_at_end) == echo ]] || fail "no echo after an interrupt at the prompt: $(echo_at_end)"
