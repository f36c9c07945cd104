#!/bin/bash
# The install rules: the program, its help file, the desktop entry and the
# icon land where a Linux desktop finds them.
# Usage: install_test.sh BUILD PREFIX
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --component kelvox --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
[ -x "$prefix/bin/kelvox" ] || fail "no program"
cmp -s "$prefix/share/kelvox/kelvox.hlp" "$(dirname "$0")/../../resources/kelvox.hlp" ||
  fail "no help file where the program looks (../share/kelvox beside bin)"
desktop=$prefix/share/applications/kelvox.desktop
for line in '[Desktop Entry]' 'Type=Application' 'Name=Kelvox' 'Exec=kelvox' 'Icon=kelvox'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
file "$prefix/share/icons/hicolor/32x32/apps/kelvox.png" | grep -q 'PNG image data, 32 x 32' ||
  fail "no 32 x 32 icon"
echo "install: passed"
