#!/bin/bash
# The installer as a Windows user meets it, in a fresh Wine prefix of its
# own: a silent install puts the program, the command-line tool, the help,
# the readme and the licence in Program Files, Start-menu shortcuts to the
# program and to a command prompt that finds the tool, and an uninstall
# entry; the installed program starts and generates a batch, and so does the
# tool; a silent uninstall leaves nothing of it behind.
# Usage: installer_test.sh SETUP.EXE KELVOX.EXE KELVOX-CLI.EXE VERSION
set -euo pipefail
setup=$1
built_exe=$2
built_cli=$3
version=$4
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ] || [ "$DISPLAY" != "${KELVOX_TEST_DISPLAY:-}" ]; then
  echo "installer: skipped: '${DISPLAY:-}' is not the test harness's own display"
  exit 77
fi
source "$here/x_window.sh"
# A prefix of this test's own, in which nothing was ever installed.
source "$here/../../tools/wine-env.sh"
work=$(mktemp -d)
log="$work/wine.log"
pid=

finish() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  kelvox_wine_stop
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "installer: $*" >&2
  if [ -s "$log" ]; then
    echo "installer: Wine's output:" >&2
    cat "$log" >&2
  fi
  exit 1
}

# Into a file, never a pipe: Wine may leave helpers behind that hold it open.
run_wine() {
  kelvox_wine_tool wine "$@" 2>>"$log"
}

kelvox_wine_start >>"$log"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvox'
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
shortcut="$start_menu/Kelvox.lnk"
cli_shortcut="$start_menu/Kelvox command line.lnk"
kelvox_leftovers() {
  find "$WINEPREFIX/drive_c" -iname '*kelvox*' 2>/dev/null
}

[ -z "$(kelvox_leftovers)" ] || fail "the fresh prefix already holds Kelvox"

run_wine "$setup" /S || fail "the silent install failed"
folder="$WINEPREFIX/drive_c/Program Files/Kelvox"
for file in kelvox.exe kelvox-cli.exe kelvox.hlp readme.txt license.txt uninstall.exe; do
  [ -s "$folder/$file" ] || fail "$file is not in $folder"
done
cmp -s "$built_exe" "$folder/kelvox.exe" || fail "the installed kelvox.exe is not the built one"
cmp -s "$built_cli" "$folder/kelvox-cli.exe" || fail "the installed kelvox-cli.exe is not the built one"
cli_batch=$(run_wine 'C:\Program Files\Kelvox\kelvox-cli.exe' --tick 1000) ||
  fail "the installed kelvox-cli.exe failed"
[ "$cli_batch" = "29m7      " ] || fail "the installed kelvox-cli.exe made '$cli_batch'"
grep -q "Permission is hereby granted" "$folder/license.txt" || fail "license.txt holds no licence"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
grep -aq 'Kelvox\\kelvox.exe' "$shortcut" || fail "the shortcut does not start kelvox.exe"
[ -f "$cli_shortcut" ] || fail "no Start-menu shortcut to the command line"
grep -aq 'cmd\.exe' "$cli_shortcut" || fail "the command-line shortcut does not start cmd.exe"
# The shortcut's command prompt, run to its end (/c for /k) by a batch file,
# so that cmd reads the arguments as they stand: it finds the tool from the
# user's folder. The link's strings are UTF-16, each after its length, which
# may read as a character.
arguments=$(strings -el "$cli_shortcut" | grep -o -m 1 '/k .*') ||
  fail "the command-line shortcut has no command: $(strings -el "$cli_shortcut")"
printf '@cmd /c %s\r\n' "${arguments#/k }" >"$work/prompt.bat"
usage=$(run_wine cmd /c "Z:${work//\//\\}\\prompt.bat") ||
  fail "the command-line shortcut's prompt failed: $usage"
grep -q '^usage: kelvox-cli ' <<<"$usage" ||
  fail "the command-line shortcut's prompt did not run kelvox-cli --help: $usage"

entry=$(run_wine reg query "$uninstall_key" | tr -d '\r') || fail "no uninstall entry"
expect_value() {
  grep -Eq "^ +$1 +$2 +$3\$" <<<"$entry" || fail "the uninstall entry has no $1 $3: $entry"
}
expect_value DisplayName REG_SZ 'Kelvox'
expect_value DisplayVersion REG_SZ "${version//./\\.}"
expect_value Publisher REG_SZ '.+'
expect_value DisplayIcon REG_SZ 'C:\\Program Files\\Kelvox\\kelvox\.exe,0'
expect_value UninstallString REG_SZ '"C:\\Program Files\\Kelvox\\uninstall\.exe"'
expect_value EstimatedSize REG_DWORD '0x[0-9a-f]+'

# The installed program, started as the shortcut starts it.
run_wine 'C:\Program Files\Kelvox\kelvox.exe' >>"$log" &
pid=$!
window=$(wait_for_window Kelvox) || fail "the installed program did not open its window"
sleep 0.5
xdotool mousemove --window "$window" 8 8  # the keys go to the window under the pointer
keys Return alt+e s alt+e c
eventually clipboard_is_a_batch || fail "the clipboard holds '${batch:-}', not one password"
keys alt+f x
wait "$pid" || fail "the installed program ended with status $?"
pid=

run_wine 'C:\Program Files\Kelvox\uninstall.exe' /S || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself, and removes the folder last.
nothing_left() { [ -z "$(kelvox_leftovers)" ]; }
eventually nothing_left || fail "left behind: $(kelvox_leftovers)"
if run_wine reg query "$uninstall_key" >/dev/null; then fail "the uninstall entry is still there"; fi
echo "installer: passed"
