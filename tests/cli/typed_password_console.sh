#!/bin/bash
# A password typed in a Windows console, under Wine on a terminal: asked for,
# not echoed, and audited; and the console, which the command shell shares
# with the program, echoes again afterwards, so what is typed to the shell
# next shows.
# Arguments: the runner of Windows programs, the program, then the options of
# an audit that takes moments.
set -eu
runner=$1
cli=$2
audit=(audit "${@:3}")
password=74057421
source "$(dirname "$0")/terminal_session.sh"

# Wine shows the Unix root as drive Z:.
windows_path() {
  local path
  path=$(realpath "$1")
  echo "Z:${path//\//\\}"
}

# One line for cmd: the audit, its status, and a line read back with echo.
# The terminal shows the line first, in the header of script(1), so what is
# waited for is found at the start of a line.
line="$(windows_path "$cli") ${audit[*]} --json > $(windows_path "$dir")\\report"
line+=" & echo status !errorlevel! & set /p typed=Next: & echo got !typed!"
start "$(printf '%q' "$runner") cmd /v:on /c '$line'"
wait_for 'Password to audit: '
printf '%s\r' "$password" >&3
wait_for '^Next:'
printf 'visible\r' >&3
wait_for 'got visible'
finish
if shown | grep -q "$password"; then fail "the typed password was echoed"; fi
grep -q "^{\"password\": \"$password\", \"count\": [1-9]" "$dir/report" ||
  fail "the typed password was not audited: $(cat "$dir/report")"
shown | grep -q 'status 0' || fail "the audit failed: $(shown)"
shown | grep -q '^Next: *visible' || fail "no echo in the console after the audit: $(shown)"
