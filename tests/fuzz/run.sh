#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for a bounded time from its seed
# corpus. Not part of the normal build or of CI.
#
#   tests/fuzz/run.sh [seconds per target, default 60] [target ...]
#
# New inputs the fuzzer finds go to $ZR_FUZZ_WORK/<target>/ (default
# build-fuzz/work), never into the committed seeds. A crasher lands in
# $ZR_FUZZ_WORK/<target>/crashes/; once the fault is fixed, copy it to
# tests/fuzz/regressions/<target>/ so that the Qt Test replaying that folder
# keeps it fixed in CI.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
BUILD="${ZR_FUZZ_BUILD:-$ROOT/build-fuzz}"
WORK="${ZR_FUZZ_WORK:-$BUILD/work}"
SECONDS_EACH="${1:-60}"
shift || true

export CCACHE_BASEDIR="$ROOT"
cmake -S "$HERE" -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$BUILD" -j "${ZR_FUZZ_JOBS:-4}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$HERE"/fuzz_*.cpp; do
    n="$(basename "$f" .cpp)"
    targets+=("${n#fuzz_}")
  done
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for t in "${targets[@]}"; do
  seeds="$HERE/corpus/$t"
  regressions="$HERE/regressions/$t"
  mkdir -p "$WORK/$t/found" "$WORK/$t/crashes"
  dirs=("$WORK/$t/found" "$seeds")
  [ -d "$regressions" ] && dirs+=("$regressions")
  echo "== $t: ${SECONDS_EACH}s"
  # -rss_limit_mb and -malloc_limit_mb catch unbounded allocation, -timeout a hang.
  # Inputs may reach the size of a real show at once (-len_control=0): left
  # to itself, libFuzzer grows them slowly from the smallest seeds.
  if ! (cd "$WORK/$t" && "$BUILD/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=10 \
        -rss_limit_mb=2048 -malloc_limit_mb=512 -max_len="${ZR_FUZZ_MAX_LEN:-262144}" -len_control=0 \
        -artifact_prefix="$WORK/$t/crashes/" -print_final_stats=1 "${dirs[@]}"); then
    echo "!! $t found a fault: see $WORK/$t/crashes/"
    status=1
  fi
done
exit $status
