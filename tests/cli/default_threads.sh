#!/bin/bash
# With its affinity narrowed to one core, an audit given no --threads runs one
# worker beside its main thread, not one per core of the machine.
set -eu
cli=$1
core=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
taskset -c "$core" "$cli" audit --mode advanced --keys letters --capitals yes --method lcg \
  --position 1 abcdefgh >/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The most threads seen, sampled until the workers have started and a little
# after, while the search runs (several seconds on one core).
most=0
samples_after_start=10
for _ in $(seq 400); do
  threads=$(awk '/^Threads:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) || break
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
