#!/bin/bash
# Builds the engine benchmark (native, Release) and runs it briefly: the
# largest batch of every builder and method beside the same draws made bare,
# and a bare draw of each method, then the summary of the ratios and goals.
# Extra arguments go to the benchmark (e.g. --benchmark_filter=advanced).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVOX_TESTS=OFF -DKELVOX_QT=OFF \
  >/dev/null
cmake --build build/bench --target kelvox-bench >/dev/null
exec build/bench/bench/kelvox-bench --benchmark_min_time=0.03 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true "$@"
