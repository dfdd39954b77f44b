#!/usr/bin/env bash
# Installs what the build needs on Debian 12 when it is missing, then
# configures and builds. Sourced by run.sh and test.sh.
set -euo pipefail
# The scripts' folder's parent, found without starting a program.
zr_here="${BASH_SOURCE[0]%/*}"
[ "$zr_here" != "${BASH_SOURCE[0]}" ] || zr_here=.
zr_back="$PWD"
cd "$zr_here/.."
ROOT="$PWD"
cd "$zr_back"
BUILD="${ZR_BUILD_DIR:-$ROOT/build}"
case "$BUILD" in
/*) ;;
*) BUILD="$PWD/$BUILD" ;;
esac
JOBS="${JOBS:-}" # set by the builds (nproc), which need it
# When zr_build_quietly last built, and what.
QUIET_STAMP="$BUILD/.quiet_build_stamp"
export CCACHE_BASEDIR="$ROOT"

# libxcb1-dev: the monitoring windows stand above the program's windows
# through X itself; libxcb-xinput-dev: the program hears of every mouse
# press (a monitoring window's title bar among them) through X's input
# extension, to keep the keyboard where the person types. The window managers of the desktops people run (KDE's,
# GNOME's, MATE's, Xfce's and the lighter ones; KDE's with its own Breeze
# title bars, as people see it), with what each needs to
# start (a session bus, MATE's and Xfce's settings), and X's test extension
# for clicks: the test that reads how the windows stand under each.
# qt6-wayland: the program on Wayland when asked for it or when no X server
# is reachable; weston: the compositor that the test of it runs, headless or
# on an Xvfb (its X11 backend, in the package too).
PKGS=(qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-wayland weston libusb-dev libbenchmark-dev
      libdeflate-dev libxcb1-dev libxcb-xtest0-dev libxcb-xinput-dev cmake g++ make ccache xvfb xauth fonts-liberation
      openbox metacity mutter kwin-x11 kwin-style-breeze marco mate-settings-daemon-common xfwm4 xfconf icewm dbus-daemon)

# Asked only when the package database or this list changed since all of
# them were last found: a start with everything in place stays quick.
PKG_STAMP="$BUILD/.packages_found"
if [ ! -f "$PKG_STAMP" ] || [ /var/lib/dpkg/status -nt "$PKG_STAMP" ] \
  || [ "${BASH_SOURCE[0]}" -nt "$PKG_STAMP" ]; then
  missing=()
  installed=$'\n'"$(dpkg-query -W -f='${Package} ${Status}\n' "${PKGS[@]}" 2>/dev/null || true)"$'\n'
  for p in "${PKGS[@]}"; do
    [[ "$installed" == *$'\n'"$p install ok installed"$'\n'* ]] || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  mkdir -p "$BUILD"
  touch "$PKG_STAMP"
fi

# Configures and builds everything, showing the build as it goes; further
# arguments go to CMake's configuration.
zr_build() {
  local type="$1"
  shift
  [ -n "$JOBS" ] || JOBS="$(nproc)"
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$BUILD" -j "$JOBS"
}

# Builds only the given targets, silently: the output is shown only when the
# build fails. Configures only a build directory that is new or set up for
# another build type (the build itself reconfigures after a CMake change).
# Skips even that when no source has changed since the last such build, so
# that a start with nothing to rebuild does not wait for make to find that
# out. The stamp is taken before building: an edit made meanwhile counts.
zr_build_quietly() {
  local type="$1"
  shift
  local stamp="$QUIET_STAMP" log built=""
  [ -f "$stamp" ] && read -r built <"$stamp"
  if [ "$built" = "$type $*" ] \
    && [ -z "$(find "$ROOT" \( -path "$BUILD" -o -path "$ROOT/.git" \) -prune -o -newer "$stamp" -print -quit)" ]; then
    return 0
  fi
  [ -n "$JOBS" ] || JOBS="$(nproc)"
  log="$(mktemp)"
  mkdir -p "$BUILD"
  echo "$type $*" >"$stamp.new"
  if ! {
    if ! grep -qsx "CMAKE_BUILD_TYPE:STRING=$type" "$BUILD/CMakeCache.txt"; then
      cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE="$type"
    fi && cmake --build "$BUILD" -j "$JOBS" --target "$@"
  } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log" "$stamp.new"
    echo "The build failed (output above)." >&2
    return 1
  fi
  rm -f "$log"
  mv -f "$stamp.new" "$stamp"
}
