#!/bin/bash
# Builds every layer and runs every test: the native build (engine, tool,
# window core, Qt window) and its Debian package, a sanitizer build of the
# same, and the 32-bit Windows build with its tests under Wine. The
# builds go to KELVOX_BUILD_DIR (build/ by default); a run has its own X
# display and Wine prefix, so two runs with different build folders can go
# on at once.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${KELVOX_BUILD_DIR:-build}
jobs=$(nproc)
source tools/wine-env.sh
source tools/xvfb-env.sh
trap 'kelvox_wine_stop; kelvox_xvfb_stop' EXIT

kelvox_xvfb_start

step() { echo; echo "=== $*"; }
run_tests() {
  kelvox_xvfb_check
  ctest --test-dir "$1" --output-on-failure --no-tests=error "${@:2}"
}

step "format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "every source is formatted"

step "native build"
cmake -S . -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build/native" -j "$jobs"
step "native tests"
run_tests "$build/native" -j "$jobs"
step "Debian package (lintian, appstreamcli, desktop-file-validate)"
bash tools/check-package.sh "$build/native"

step "sanitizer build (address, undefined behaviour)"
cmake -S . -B "$build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKELVOX_SANITIZE=address,undefined -DKELVOX_QT=ON -DKELVOX_BENCHMARKS=OFF
cmake --build "$build/sanitize" -j "$jobs"
step "sanitizer tests"
run_tests "$build/sanitize" -j "$jobs"

step "32-bit Windows build"
kelvox_wine_start
cmake -S . -B "$build/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  --toolchain "$root/cmake/mingw-i686.cmake"
cmake --build "$build/win32" -j "$jobs"
step "32-bit Windows tests under Wine"
run_tests "$build/win32" -j 4

step "all tests passed"
