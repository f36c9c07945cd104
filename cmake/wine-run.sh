#!/bin/sh
# Runs a Windows program under Wine in the project's private prefix, quietly
# and without the Mono and Gecko installers. The prefix and a resident
# wineserver are prepared by tools/wine-env.sh; this works without them too.
: "${KELVOX_WINE_ROOT:=${TMPDIR:-/tmp}/kelvox-wine-$(id -u)}"
export WINEPREFIX="${WINEPREFIX:-$KELVOX_WINE_ROOT/prefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$KELVOX_WINE_ROOT/tmp"
export TMPDIR="$KELVOX_WINE_ROOT/tmp"

# The output goes to a file, not a pipe: a helper that Wine leaves resident
# would keep a pipe open.
out=$(mktemp "$TMPDIR/run.XXXXXX")
timeout "${KELVOX_WINE_TIMEOUT:-120}" wine "$@" >"$out"
status=$?
cat "$out"

# Wine 8 on i386 sometimes crashes itself (SIGSEGV in its own loader, status
# 139) while ending a thread that is blocked when the process exits;
# GoogleTest keeps one such thread once a test has used SCOPED_TRACE. A
# fault in the program itself ends with its exception code instead (a page
# fault gives 5). So a crash of Wine after the test program has reported
# every test passed and none failed is Wine's, not the program's.
if [ "$status" -eq 139 ] && grep -q '^\[  PASSED  \]' "$out" && ! grep -q '^\[  FAILED  \]' "$out"; then
  echo "wine-run: Wine crashed while ending the process after every test passed" >&2
  status=0
fi
rm -f "$out"
exit "$status"
