#!/bin/sh
# Runs a GoogleTest program under Wine through the project's runner beside
# this script, with its output in files that are shown when it ends. Wine's
# desktop process, started with the first window, inherits the output and
# outlives the test by seconds: a pipe to ctest would stay open that long.
: "${TMPDIR:=/tmp}"
out=$(mktemp "$TMPDIR/gtest-out.XXXXXX")
err=$(mktemp "$TMPDIR/gtest-err.XXXXXX")
"$(dirname "$0")/wine-run.sh" "$@" >"$out" 2>"$err"
status=$?
cat "$out"
cat "$err" >&2

# Wine 8 on i386 sometimes crashes itself (SIGSEGV in its own loader, status
# 139) while ending a thread that is blocked when the process exits;
# GoogleTest keeps one such thread once a test has used SCOPED_TRACE. A
# fault in the program itself ends with its exception code instead (a page
# fault gives 5). So a crash of Wine after the program has reported every
# test passed and none failed is Wine's, not the program's.
if [ "$status" -eq 139 ] && grep -q '^\[  PASSED  \]' "$out" && ! grep -q '^\[  FAILED  \]' "$out"; then
  echo "wine-gtest-run: Wine crashed while ending the process after every test passed" >&2
  status=0
fi
rm -f "$out" "$err"
exit "$status"
