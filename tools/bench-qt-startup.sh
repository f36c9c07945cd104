#!/bin/bash
# Prints the Qt window's start-to-shown time and peak memory beside a bare Qt
# window (goal: at most 1.2 times the time and 1.1 times the memory), and
# beside the same bare window with a menu bar, which like every window with
# text loads the fonts before it is shown. Builds what it needs in BUILD
# (default build/native) and uses $DISPLAY, or a virtual X server of its own
# when there is none.
# Usage: tools/bench-qt-startup.sh [RUNS] [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${2:-build/native}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kelvox kelvox-bare-window kelvox-bare-window-menu \
  kelvox-startup-probe >/dev/null

# The same fresh settings for every program.
home=$(mktemp -d)
cleanup() {
  rm -rf "$home"
  if [ -n "${KELVOX_XVFB_PID:-}" ]; then kelvox_xvfb_stop; fi
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  source tools/xvfb-env.sh
  kelvox_xvfb_start
fi
mkdir -m 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb
"$build/bench/qt/kelvox-startup-probe" "$runs" "$build/ui/qt/kelvox" \
  "$build/bench/qt/kelvox-bare-window" "$build/bench/qt/kelvox-bare-window-menu"
