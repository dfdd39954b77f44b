#!/usr/bin/env bash
# The visualisation benchmarks under Xvfb with the X11 (xcb) platform: the
# real window system's exposure and painting, beside the offscreen run of
# build/bench/bench_visual. Arguments go to the benchmark
# (e.g. --benchmark_filter=LiveFrame). Display: $BENCH_DISPLAY or :99.
set -euo pipefail
cd "$(dirname "$0")/.."
display="${BENCH_DISPLAY:-:99}"
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }
[ -x build/bench/bench_visual ] || {
  cmake -S . -B build -DZR_BENCH=ON >/dev/null
  cmake --build build --target bench_visual -j4
}
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb build/bench/bench_visual "$@"
