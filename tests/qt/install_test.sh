#!/bin/bash
# The install rules: the programs, the help file, the desktop entry, the
# AppStream metadata, the icons at every size, the manual pages, the bash
# completion and the package documents land where a Linux desktop finds them.
# Usage: install_test.sh BUILD PREFIX VERSION
set -euo pipefail
build=$1
prefix=$2
version=$3
source_dir=$(dirname "$0")/../..
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
[ -x "$prefix/bin/kelvox" ] || fail "no program"
[ -x "$prefix/bin/kelvox-cli" ] || fail "no kelvox-cli"
cmp -s "$prefix/share/kelvox/kelvox.hlp" "$source_dir/resources/kelvox.hlp" ||
  fail "no help file where the program looks (../share/kelvox beside bin)"
desktop=$prefix/share/applications/kelvox.desktop
for line in '[Desktop Entry]' 'Type=Application' 'Name=Kelvox' 'Exec=kelvox' 'Icon=kelvox'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
metainfo=$prefix/share/metainfo/example.kelvox.Kelvox.metainfo.xml
grep -q '<launchable type="desktop-id">kelvox.desktop</launchable>' "$metainfo" ||
  fail "no AppStream metadata"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no AppStream release $version"
for size in 16 24 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/kelvox.png" |
    grep -q "PNG image data, $size x $size" || fail "no $size x $size icon"
done

# The manual pages, compressed; kelvox-cli's names every option its --help
# lists.
for page in kelvox kelvox-cli; do
  zcat "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^\.TH .*\"Kelvox $version\"" ||
    fail "no manual page $page(1) of Kelvox $version"
done
cli_page=$(zcat "$prefix/share/man/man1/kelvox-cli.1.gz" | sed 's/\\-/-/g')
for option in $("$prefix/bin/kelvox-cli" --help | grep -o -- '^ *--[a-z-]*'); do
  grep -qF -- "$option" <<<"$cli_page" || fail "kelvox-cli(1) does not describe $option"
done

# The completion offers the command's options, or the audit's after
# "audit", and a choice's names after it.
completion=$prefix/share/bash-completion/completions/kelvox-cli
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _kelvox_cli
           echo "${COMPREPLY[*]}"' _ "$completion" "$prefix/bin/kelvox-cli" "$@"
}
[ "$(complete_words --qu)" = "--quantity" ] || fail "no completion of the options"
[ "$(complete_words --method '')" = "lcg bitshift" ] || fail "no completion of a choice's names"
[ "$(complete_words --l)" = "--length --lines" ] || fail "the audit's options offered without audit"
[ "$(complete_words au)" = "audit" ] || fail "no completion of audit"
[ "$(complete_words audit --l)" = "--limit" ] || fail "no completion of the audit's options"
[ -z "$(complete_words audit --position '')" ] || fail "options offered for a number"

doc=$prefix/share/doc/kelvox
grep -qx 'License: Expat' "$doc/copyright" || fail "no copyright file"
zcat "$doc/changelog.Debian.gz" | head -1 | grep -q "^kelvox ($version-" || fail "no changelog of $version"
echo "install: passed"
