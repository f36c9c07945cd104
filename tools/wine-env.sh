# Sourced by the test scripts: a private Wine prefix, ready and quiet, with a
# resident wineserver so that every test does not pay for Wine's start.
KELVOX_WINE_ROOT="${KELVOX_WINE_ROOT:-${TMPDIR:-/tmp}/kelvox-wine-$(id -u)}"
export KELVOX_WINE_ROOT
export WINEPREFIX="$KELVOX_WINE_ROOT/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$KELVOX_WINE_ROOT/tmp"

kelvox_wine_start() {
  # A server left running for this prefix would keep the settings below from
  # reaching the disk, where they are checked.
  wineserver -k 2>/dev/null || true
  timeout 60 wineserver -w || true
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine: making the prefix $WINEPREFIX"
    TMPDIR="$KELVOX_WINE_ROOT/tmp" timeout 120 wine wineboot --init </dev/null >/dev/null 2>&1 || true
  fi
  # Without a window manager every window close costs seconds, and focus goes
  # wrong, unless Wine manages no window itself. A new prefix goes on setting
  # itself up after wineboot returns and writes its registry files when done;
  # a setting made before then is lost. So it is made once the files exist,
  # and checked on disk after the server has saved them.
  local waited=0
  until grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; do
    if [ "$waited" -ge 120 ]; then
      echo "wine: could not set Managed=N in $WINEPREFIX" >&2
      return 1
    fi
    if [ -f "$WINEPREFIX/user.reg" ]; then
      TMPDIR="$KELVOX_WINE_ROOT/tmp" timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' \
        /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 || true
      timeout 60 wineserver -w || true
    fi
    sleep 1
    waited=$((waited + 1))
  done
  wineserver -p
}

kelvox_wine_stop() {
  wineserver -k 2>/dev/null || true
}
