#!/bin/bash
# The audit's progress line on a terminal: rewritten in place, cut one column
# short of the terminal's width so that it never wraps, and erased at the
# end; nothing of it where standard error is no terminal, nor with --json.
# Arguments: --runner and the runner of Windows programs, for a Windows
# program in a console of Wine's on the terminal; the program; then the
# options of an audit on one worker that lasts a few updates of the line.
set -eu
runner=()
if [[ $1 == --runner ]]; then
  runner=("$2")
  shift 2
fi
cli=("${runner[@]}" "$1")
audit=(audit "${@:2}" --threads 1)
source "$(dirname "$0")/terminal_session.sh"

# What the audit writes to standard error on a terminal `columns` wide, a
# line per rewrite, without the lines that script(1) adds. The command runs
# in /bin/sh, as in start().
on_terminal() {
  local columns=$1
  shift
  SHELL=/bin/sh script -qec "stty cols $columns; $(printf '%q ' "${cli[@]}" "$@") >/dev/null" \
    "$dir/terminal" >/dev/null || fail "the audit failed on a terminal"
  shown | grep -v '^Script \(started\|done\)' || true
}

declare -A progress_on
for columns in 60 200; do
  written=$(on_terminal "$columns" "${audit[@]}" 01234567)
  progress=$(grep '^audit 01234567: [0-9]* of [0-9]* choice sets, ' <<<"$written") ||
    fail "no progress line on a terminal $columns columns wide"
  widest=$(awk '{ if (length($0) > most) most = length($0) } END { print most }' <<<"$progress")
  ((widest < columns)) || fail "a progress line of $widest characters on $columns columns"
  last=$(grep -v '^$' <<<"$written" | tail -n 1)
  [[ $last =~ ^\ +$ ]] || fail "the progress line was not erased at the end: '$last'"
  progress_on[$columns]=$progress
done
grep -q ' s left$' <<<"${progress_on[200]}" ||
  fail "a wide terminal lacks the line's end: ${progress_on[200]}"
if grep -q ' s left$' <<<"${progress_on[60]}"; then fail "a narrow terminal has the whole line"; fi

"${cli[@]}" "${audit[@]}" 01234567 2>"$dir/errors" >/dev/null
[[ ! -s $dir/errors ]] || fail "progress where standard error is no terminal: $(cat "$dir/errors")"
written=$(on_terminal 200 "${audit[@]}" --json 01234567)
if grep -q '^audit' <<<"$written"; then fail "progress with --json"; fi
