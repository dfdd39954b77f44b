#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# Without debug information: a fresh build on a small machine takes a
# quarter less time. The benchmarks are not built here (README, Benchmarks).
zr_build Release -DZR_BENCH=OFF
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS"
