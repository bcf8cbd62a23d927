#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs them over their seeds and fresh inputs. Any crash, leak, time-out or sanitizer report
# fails the run; the input that caused it is left in build/fuzz/artifacts/.
#
#   scripts/fuzz.sh                    every target, sharing the CI time budget
#   scripts/fuzz.sh TARGET [SECONDS]   one target, for longer (default 600 s)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=${TAMSEL_FUZZ_BUILD_DIR:-build/fuzz}
jobs=$(nproc)
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DTAMSEL_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" >/dev/null

targets=()
for file in fuzz/*.cpp; do
  name=$(basename "$file" .cpp)
  [ "$name" = FuzzSupport ] || targets+=("$name")
done

if [ $# -ge 1 ]; then
  target=$1
  seconds=${2:-600}
  cmake --build "$build" -j "$jobs" --target "fuzz_$target"
  targets=("$target")
else
  cmake --build "$build" -j "$jobs"
  # About six minutes of fuzzing on the whole, spread over the targets, 10 to 30 s each.
  budget=${TAMSEL_FUZZ_BUDGET:-360}
  seconds=$(( budget * jobs / ${#targets[@]} ))
  [ "$seconds" -lt 10 ] && seconds=10
  [ "$seconds" -gt 30 ] && seconds=30
fi

mkdir -p "$build/artifacts" "$build/logs"
run_one() {
  local name=$1 seconds=$2 build=$3
  local work="$build/corpus/$name"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$build/artifacts/$name-")
  [ -f "fuzz/$name.dict" ] && args+=(-dict="fuzz/$name.dict")
  mkdir -p "$work" "fuzz/corpus/$name"
  # New inputs go to the work folder; the committed seeds are only read.
  if "$build/fuzz/fuzz_$name" "${args[@]}" "$work" "fuzz/corpus/$name" >"$build/logs/$name.log" 2>&1; then
    printf '%-28s %12s runs\n' "$name" "$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log")"
  else
    printf '%-28s FAILED (log: %s)\n' "$name" "$build/logs/$name.log"
    tail -n 40 "$build/logs/$name.log"
    return 1
  fi
}
export -f run_one

echo "fuzzing ${#targets[@]} target(s), ${seconds} s each"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build"
echo "fuzzing: no findings"
