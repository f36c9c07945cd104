#!/bin/bash
# With its affinity narrowed to one core, an audit given no --threads runs one
# worker beside its main thread, not one per core of the machine.
# Arguments: --runner and the runner of Windows programs, for a Windows
# program, which the runner starts as its child; then the program.
set -eu
runner=()
if [[ $1 == --runner ]]; then
  runner=("$2")
  shift 2
fi
cli=$1
core=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
taskset -c "$core" "${runner[@]}" "$cli" audit --mode advanced --keys letters --capitals yes \
  --method lcg --position 1 abcdefgh >/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The threads of the program: the process started, or the runner's child.
program_threads() {
  local most=0 process threads
  for process in "$pid" $(pgrep -P "$pid"); do
    threads=$(awk '/^Threads:/ { print $2 }' "/proc/$process/status" 2>/dev/null) || continue
    ((threads > most)) && most=$threads
  done
  echo "$most"
}

# The most threads seen, sampled until the workers have started and a little
# after, while the search runs (several seconds on one core).
most=0
samples_after_start=10
for _ in $(seq 400); do
  kill -0 "$pid" 2>/dev/null || break
  threads=$(program_threads)
  ((threads > most)) && most=$threads
  if ((most > 1)); then
    ((--samples_after_start == 0)) && break
  fi
  sleep 0.02
done
if ((most != 2)); then
  echo "an audit on one core ran $most threads; expected its main thread and one worker" >&2
  exit 1
fi
