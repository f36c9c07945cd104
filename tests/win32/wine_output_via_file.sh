#!/bin/sh
# Runs a command (the project's Wine runner and a test program) with its
# output in a file, then shows it. Wine's desktop process, started with the
# first window, inherits the output and outlives the test by seconds: a pipe
# to ctest would stay open that long after every test.
output=$(mktemp)
"$@" >"$output" 2>&1
status=$?
cat "$output"
rm -f "$output"
exit "$status"
