# Sourced by the test scripts: a private Wine prefix, ready and quiet, with a
# resident wineserver so that every test does not pay for Wine's start.
KELVOX_WINE_ROOT="${KELVOX_WINE_ROOT:-${TMPDIR:-/tmp}/kelvox-wine-$(id -u)}"
export KELVOX_WINE_ROOT
export WINEPREFIX="$KELVOX_WINE_ROOT/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$KELVOX_WINE_ROOT/tmp"

kelvox_wine_start() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: making the prefix $WINEPREFIX"
    TMPDIR="$KELVOX_WINE_ROOT/tmp" timeout 120 wine wineboot --init </dev/null >/dev/null 2>&1 || true
    timeout 60 wineserver -w || true
  fi
  # Without a window manager every window close costs seconds, and focus goes
  # wrong, unless Wine manages no window itself. Checked at every start: a
  # freshly made prefix has been seen without the setting.
  local attempt
  for attempt in 1 2 3; do
    grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null && break
    TMPDIR="$KELVOX_WINE_ROOT/tmp" timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' \
      /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 || true
    timeout 60 wineserver -w || true
  done
  wineserver -p
}

kelvox_wine_stop() {
  wineserver -k 2>/dev/null || true
}
