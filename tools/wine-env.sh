# Sourced by the test scripts: a Wine prefix of this run's own, ready and
# quiet, with a resident wineserver so that every test does not pay for
# Wine's start. A wineserver belongs to one prefix, so two runs on one
# machine never stop each other's. Making a prefix takes a minute; each run
# copies a base prefix instead, made once per Wine version under a lock and
# kept in KELVOX_WINE_CACHE.
KELVOX_WINE_CACHE="${KELVOX_WINE_CACHE:-${TMPDIR:-/tmp}/kelvox-wine-$(id -u)}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# This run's folder (prefix and TMPDIR), made by kelvox_wine_start.
unset KELVOX_WINE_ROOT

# Runs a Wine tool for the prefix in WINEPREFIX. Debian's Wine keeps the
# wineserver's socket under TMPDIR: every tool and program of a prefix must
# see the same one (cmake/wine-run.sh uses this one too).
kelvox_wine_tool() {
  TMPDIR="$KELVOX_WINE_ROOT/tmp" timeout 120 "$@" </dev/null
}

# Makes the prefix WINEPREFIX from nothing, with its server ended and every
# setting on disk.
kelvox_wine_make_prefix() {
  echo "wine: making the base prefix $WINEPREFIX"
  kelvox_wine_tool wine wineboot --init >/dev/null 2>&1 || true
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
      kelvox_wine_tool wine reg add 'HKCU\Software\Wine\X11 Driver' \
        /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || true
      kelvox_wine_tool wineserver -w || true
    fi
    sleep 1
    waited=$((waited + 1))
  done
  kelvox_wine_tool wineserver -k 2>/dev/null || true
  kelvox_wine_tool wineserver -w || true
}

# The base prefix's folder, made first if need be; one run makes it while
# any other waits.
kelvox_wine_base() {
  local version base
  version=$(wine --version | tr -c 'A-Za-z0-9.\n' _)
  base="$KELVOX_WINE_CACHE/base-$version"
  mkdir -p "$KELVOX_WINE_CACHE"
  (
    flock 9
    if [ ! -f "$base/made" ]; then
      rm -rf "$base"
      mkdir -p "$base/tmp"
      KELVOX_WINE_ROOT=$base WINEPREFIX="$base/prefix" kelvox_wine_make_prefix || exit 1
      touch "$base/made"
    fi
  ) 9>"$KELVOX_WINE_CACHE/base.lock" >&2 || return 1
  echo "$base"
}

kelvox_wine_start() {
  local base
  base=$(kelvox_wine_base) || return 1
  KELVOX_WINE_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/kelvox-wine-run.XXXXXX")
  export KELVOX_WINE_ROOT
  export WINEPREFIX="$KELVOX_WINE_ROOT/prefix"
  mkdir "$KELVOX_WINE_ROOT/tmp"
  # The base's record of its server's folder stays behind: this prefix gets
  # a server of its own.
  cp -a "$base/prefix" "$WINEPREFIX"
  rm -f "$WINEPREFIX/wineserver"
  kelvox_wine_tool wineserver -p
}

kelvox_wine_stop() {
  [ -n "${KELVOX_WINE_ROOT:-}" ] || return 0
  kelvox_wine_tool wineserver -k 2>/dev/null || true
  kelvox_wine_tool wineserver -w 2>/dev/null || true
  rm -rf "$KELVOX_WINE_ROOT"
}
