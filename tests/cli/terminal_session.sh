# Sourced by the tests that run the tool on a terminal of script(1): a shell
# command run there, typed to through a pipe, and what the terminal showed.
# `dir` is a folder of the test's own for its files, which goes at the end.

dir=$(mktemp -d)
session=
end_session() {
  exec 3>&-
  [[ -z $session ]] || kill "$session" 2>/dev/null || true
  rm -rf "$dir"
}
trap end_session EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# Runs the shell command $1 on a terminal of script(1), whose input is a
# pipe held open on descriptor 3. The interrupt, which a job in the
# background ignores, is let through as on a terminal. script(1) runs the
# command with $SHELL: here always /bin/sh, as where SHELL is not set, so
# that every run has the same processes on the terminal.
start() {
  rm -f "$dir/input" "$dir/terminal"
  mkfifo "$dir/input"
  env --default-signal=INT SHELL=/bin/sh script -qefc "$1" "$dir/terminal" <"$dir/input" \
    >/dev/null &
  session=$!
  exec 3>"$dir/input"
}

# The terminal as a reader saw it: a line for each return of the carriage,
# and none of the control sequences with which a console that paints its
# screen, as Wine's does, hides the cursor and moves it; a move to the right
# is the spaces it passes over.
shown() {
  perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r/\n/g' \
    "$dir/terminal" 2>/dev/null
}

# Waits until the terminal shows $1 on $2 lines (default 1), for half a
# minute at most: Wine may take seconds to start under load.
wait_for() {
  local lines
  for _ in $(seq 300); do
    # No count at all until script(1) has made the file.
    lines=$(shown | grep -c -- "$1") || true
    if ((${lines:-0} >= ${2:-1})); then return; fi
    sleep 0.1
  done
  fail "'$1' not on ${2:-1} lines of the terminal: $(shown)"
}

# Ends the input and waits for the session to end, for half a minute at
# most.
finish() {
  exec 3>&-
  for _ in $(seq 300); do
    kill -0 "$session" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$session" 2>/dev/null && fail "the terminal's session did not end: $(shown)"
  wait "$session" || true
  session=
}
