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

# The targets are built in the tests' build (after scripts/test.sh, only their own files and links
# are left); their findings, logs and fresh inputs go to a folder of their own.
source scripts/test-build.sh
out=${TAMSEL_FUZZ_DIR:-build/fuzz}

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
  cmake --build "$build" -j "$jobs" --target fuzz
  # About two minutes of fuzzing on the whole, spread over the targets, 5 to 30 s each: on two
  # cores every target gets its seeds and some five seconds of fresh inputs (a few hundred
  # thousand runs for most readers); longer runs are for one target at a time.
  budget=${TAMSEL_FUZZ_BUDGET:-120}
  seconds=$(( budget * jobs / ${#targets[@]} ))
  [ "$seconds" -lt 5 ] && seconds=5
  [ "$seconds" -gt 30 ] && seconds=30
fi

mkdir -p "$out/artifacts" "$out/logs"
run_one() {
  local name=$1 seconds=$2 build=$3 out=$4
  local work="$out/corpus/$name"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$out/artifacts/$name-")
  [ -f "fuzz/$name.dict" ] && args+=(-dict="fuzz/$name.dict")
  mkdir -p "$work" "fuzz/corpus/$name"
  # The calendar server's test files (LGPL, so not copied here) are read where installed.
  local seeds=("fuzz/corpus/$name") installed=/usr/libexec/evolution-data-server/installed-tests
  case $name in
    ics_calendar) [ -d "$installed/components" ] && seeds+=("$installed/components") ;;
    vcard) [ -d "$installed/vcards" ] && seeds+=("$installed/vcards") ;;
  esac
  # New inputs go to the work folder; the seeds are only read.
  if "$build/fuzz/fuzz_$name" "${args[@]}" "$work" "${seeds[@]}" >"$out/logs/$name.log" 2>&1; then
    printf '%-28s %12s runs\n' "$name" "$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$name.log")"
  else
    printf '%-28s FAILED (log: %s)\n' "$name" "$out/logs/$name.log"
    tail -n 40 "$out/logs/$name.log"
    return 1
  fi
}
export -f run_one

echo "fuzzing ${#targets[@]} target(s), ${seconds} s each"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build" "$out"
echo "fuzzing: no findings"
