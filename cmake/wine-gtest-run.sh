#!/bin/sh
# Runs a GoogleTest program under Wine through the project's runner beside
# this script, with its output in files that are shown when it ends. Wine's
# desktop process, started with the first window, inherits the output and
# outlives the test by seconds: a pipe to ctest would stay open that long.
# The program's exit status is the test's, as it is: the programs end
# without Wine's exit path (tests/wine/end_test_process.h).
: "${TMPDIR:=/tmp}"
out=$(mktemp "$TMPDIR/gtest-out.XXXXXX")
err=$(mktemp "$TMPDIR/gtest-err.XXXXXX")
"$(dirname "$0")/wine-run.sh" "$@" >"$out" 2>"$err"
status=$?
cat "$out"
cat "$err" >&2
rm -f "$out" "$err"
exit "$status"
