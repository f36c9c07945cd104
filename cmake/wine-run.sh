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
exec timeout "${KELVOX_WINE_TIMEOUT:-120}" wine "$@"
