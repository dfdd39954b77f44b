#!/usr/bin/env bash
# Redraws the icons: builds the drawing tool and writes every PNG here.
# Usage: bash resources/draw_icons.sh [build-dir]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="${1:-$HERE/../build}"
cmake --build "$BUILD" --target zr_draw_icons
QT_QPA_PLATFORM=offscreen "$BUILD/resources/zr_draw_icons" "$HERE"
