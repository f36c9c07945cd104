# Sourced by the tests that drive kelvox.exe from outside through the X
# display: waiting, finding its windows, pressing keys, reading the batch.

# Waits up to 10 s for the command "$@" to succeed.
eventually() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}

# Prints the id of the window titled exactly $1 once it is mapped, waiting up
# to thirty seconds, as Wine may start that slowly on a busy machine: Wine
# makes the X window a moment before it shows it, and keys sent in between,
# to whatever lies under the pointer, are lost.
wait_for_window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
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

# Whether the X clipboard holds one password of the initial choices, which
# it leaves in `batch`.
clipboard_is_a_batch() {
  batch=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) && [[ "$batch" =~ ^[a-z0-9]{4}\ {6}$ ]]
}
