#!/bin/bash
# A password typed on a terminal: asked for on standard error, not echoed,
# and audited; the terminal echoes again afterwards, also when an interrupt
# ends the program at the prompt; and a stop there, Ctrl+Z, leaves it
# unechoed once the program goes on.
# Arguments: the program, then the options of an audit that takes moments.
set -eu
cli=$1
audit=(audit "${@:2}")
password=74057421
source "$(dirname "$0")/terminal_session.sh"

# The terminal's echo as `stty -a` shows it at the end: echo or -echo.
echo_at_end() {
  shown | grep -o -- ' -\?echo ' | tail -n 1 | tr -d ' '
}

start "$(printf '%q ' "$cli" "${audit[@]}" --json) >$dir/report; stty -a"
wait_for 'Password to audit: '
printf '%s\n' "$password" >&3
finish
if shown | grep -q "$password"; then fail "the typed password was echoed"; fi
grep -q "^{\"password\": \"$password\", \"count\": [1-9]" "$dir/report" ||
  fail "the typed password was not audited: $(cat "$dir/report")"
[[ $(echo_at_end) == echo ]] || fail "no echo after the audit: $(echo_at_end)"

# Interrupted at the prompt: the program, the grandchild of script(1)
# through its shell, ends as by the interrupt, and the shell goes on.
start "$(printf '%q ' "$cli" "${audit[@]}"); printf 'status %s\\n' \$?; stty -a"
wait_for 'Password to audit: '
shell=$(pgrep -P "$session")
kill -INT "$(pgrep -P "$shell")"
finish
shown | grep -q 'status 130' || fail "not ended by the interrupt: $(shown)"
[[ $(echo_at_end) == echo ]] || fail "no echo after an interrupt at the prompt: $(echo_at_end)"

# Stopped at the prompt by Ctrl+Z in an interactive shell, after a few keys,
# and brought back with fg: the prompt comes again, the typing is still not
# echoed, and what was typed before the stop is dropped.
start "PS1='shell> ' bash --norc -i"
printf '%s >%s\n' "$(printf '%q ' "$cli" "${audit[@]}" --json)" "$dir/report" >&3
wait_for 'Password to audit: '
printf '999\032' >&3
wait_for 'Stopped'
printf 'fg\n' >&3
wait_for 'Password to audit: ' 2
printf '%s\n' "$password" >&3
# The end of the input only once the shell asks for its next command, the
# third time its prompt starts a line: until its line editor has set the
# terminal up again, that change of the terminal's settings would drop it.
wait_for '^shell> ' 3
finish
if shown | grep -q "$password"; then fail "the password typed after a stop was echoed"; fi
grep -q "^{\"password\": \"$password\", \"count\": [1-9]" "$dir/report" ||
  fail "after a stop, not the password typed then was audited: $(cat "$dir/report")"
