#!/bin/sh
# Runs a Windows program under Wine, quietly and without the Mono and Gecko
# installers, in the prefix of KELVOX_WINE_ROOT: tools/test.sh makes one for
# its run, with a resident wineserver (tools/wine-env.sh). Run by hand, this
# makes and keeps one of its own.
: "${KELVOX_WINE_ROOT:=${TMPDIR:-/tmp}/kelvox-wine-$(id -u)}"
export WINEPREFIX="$KELVOX_WINE_ROOT/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$KELVOX_WINE_ROOT/tmp"
# Debian's Wine finds the prefix's wineserver under TMPDIR.
export TMPDIR="$KELVOX_WINE_ROOT/tmp"
# A program on a terminal stays in the terminal's foreground, where it may
# read from it: timeout otherwise moves itself and the program into a process
# group of their own, which the terminal stops at its first read.
foreground=
[ -t 0 ] && foreground=--foreground
exec timeout $foreground "${KELVOX_WINE_TIMEOUT:-120}" wine "$@"
