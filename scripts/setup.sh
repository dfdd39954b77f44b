#!/usr/bin/env bash
# Installs what the build needs on Debian 12 when it is missing, then
# configures and builds. Sourced by run.sh and test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZR_BUILD_DIR:-$ROOT/build}"
JOBS="$(nproc)"
export CCACHE_BASEDIR="$ROOT"

PKGS=(qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libusb-dev libbenchmark-dev
      libdeflate-dev cmake g++ make ccache xvfb xauth fonts-liberation)

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

zr_build() {
  local type="$1"
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build "$BUILD" -j "$JOBS"
}
