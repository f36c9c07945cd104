#!/bin/bash
# The zip as a Windows user unpacks it: one folder named for the version with
# the program and the command-line tool as built, the help, and the readme
# and the licence as Windows text files.
# Usage: zip_test.sh KELVOX-VERSION-WIN32.ZIP KELVOX.EXE KELVOX-CLI.EXE
set -euo pipefail
zip=$1
built_exe=$2
built_cli=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "zip: $*" >&2
  exit 1
}

folder=$(basename "$zip" .zip)
(cd "$work" && cmake -E tar xf "$zip") || fail "$zip does not unpack"
listed=$(cd "$work" && find . -type f | sort | tr '\n' ' ')
expected="./$folder/kelvox-cli.exe ./$folder/kelvox.exe ./$folder/kelvox.hlp ./$folder/license.txt ./$folder/readme.txt "
[ "$listed" = "$expected" ] || fail "the zip holds $listed"
cmp -s "$built_exe" "$work/$folder/kelvox.exe" || fail "its kelvox.exe is not the built one"
cmp -s "$built_cli" "$work/$folder/kelvox-cli.exe" || fail "its kelvox-cli.exe is not the built one"
for text in license.txt readme.txt; do
  file="$work/$folder/$text"
  [ "$(grep -c $'\r$' "$file")" -eq "$(wc -l <"$file")" ] || fail "$text has lines not ended by CR LF"
done
grep -q "Permission is hereby granted" "$work/$folder/license.txt" || fail "license.txt holds no licence"
echo "zip: passed"
