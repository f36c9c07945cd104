#!/bin/bash
# Builds the native program and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/native -j "$(nproc)" --target kelvox
exec build/native/ui/qt/kelvox "$@"
