#!/bin/bash
# Builds the Debian package of a native build and has the distribution's own
# tools judge what it holds: lintian (no error, warning or note), appstreamcli
# on the AppStream metadata and desktop-file-validate on the desktop entry.
# Usage: tools/check-package.sh [BUILD]   (default build/native)
set -euo pipefail
build=$(realpath "${1:-build/native}")
(cd "$build" && rm -f kelvox_*.deb && cpack -G DEB >/dev/null)
deb=$(echo "$build"/kelvox_*.deb)
[ -f "$deb" ] || { echo "package: cpack made no package" >&2; exit 1; }
echo "package: $(basename "$deb")"

lintian --display-info --fail-on error,warning,info "$deb"
echo "lintian: no error, warning or note"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
echo "desktop-file-validate: passed"
