#!/bin/bash
# Builds the audit benchmark (native, Release) and runs it on two cores: per
# choice set the audit of a fixed 8-character password for every place and
# for place 1, and an early-exit scan of the same set measured on 2^24 ticks
# and scaled to all 2^32 (ratio: scan time over the place-1 audit), then the
# time and peak memory of two whole audits of every choice set and one of
# every Simple choice set through kelvox-cli.
# Arguments go to the benchmark: threads (default 2), one choice set's index.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVOX_TESTS=OFF -DKELVOX_QT=OFF \
  >/dev/null
cmake --build build/bench --target kelvox-audit-bench kelvox-cli >/dev/null
taskset -c 0,1 build/bench/bench/kelvox-audit-bench "$@"
echo
echo "kelvox-cli audit, every choice set and place, on two cores:"
cli=build/bench/cli/kelvox-cli
# A Simple-mode password of letters and digits, and one of digits only from
# Advanced mode, which the most lists can make: about the fastest and the
# slowest whole audits of 8 characters.
for password in "$($cli --mode simple --length 8 --tick 123456789 --lines)" \
  "$($cli --mode advanced --keys numbers --length 8 --tick 123456789 --lines)"; do
  /usr/bin/time -f "%e s, peak memory %M kB" taskset -c 0,1 $cli audit --threads 2 --limit 0 \
    "$password"
done
echo
echo "kelvox-cli audit --mode simple, every Simple choice set and place, on two cores:"
# Digits only: every Simple choice set can make them, and the digits' own
# sets have the most candidates.
password="$($cli --mode simple --keys numbers --length 8 --tick 123456789 --lines)"
/usr/bin/time -f "%e s, peak memory %M kB" taskset -c 0,1 $cli audit --mode simple --threads 2 \
  --limit 0 "$password"
