#!/usr/bin/env bash
# Builds the file-reader fuzzers with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in the tests' build and runs each for a bounded time.
#
#   scripts/fuzz.sh [seconds per fuzzer] [fuzzer names...]
#
# CI runs it for 7 seconds each. Before a release run each for at least ten
# minutes:  scripts/fuzz.sh 600
# Each fuzzer starts from the seed corpus fuzz/corpus/<format>/ and keeps
# what it finds in $BUILD/corpus/<format>/; a crash, a sanitizer report, a
# leak, an input slower than 5 seconds or a broken round trip stops it, with
# the input in $BUILD/artifacts/<format>/, and the script fails. Add such an
# input to the tests (and, once fixed, to fuzz/corpus/<format>/).
set -euo pipefail
cd "$(dirname "$0")/.."
# FUZZ_SEED fixes libFuzzer's random seed (CI does, so its short runs repeat);
# 0 or unset lets each run pick its own.
seconds=${1:-10}
shift || true
# The fuzzers live in the checked build of scripts/test.sh: after the tests
# only the fuzzers' own mains are left to compile.
build=$(bash scripts/check-build.sh)
cmake --build "$build" --target fuzzers

formats=("$@")
[ ${#formats[@]} -eq 0 ] && formats=(geology kikaku parts terrain_xml case_block zip facing_master estimate_master project link_request dxf)
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LC_ALL=C.UTF-8
# One fuzzer a core at a time (each is single-threaded); the reports follow
# in the order of the formats.
jobs=$(nproc)
run_one() {
  local format=$1
  local work="$build/corpus/$format" artifacts="$build/artifacts/$format/"
  mkdir -p "$work" "$artifacts"
  "$build/fuzz/${format}_fuzz" -max_total_time="$seconds" -seed="${FUZZ_SEED:-0}" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$work" "fuzz/corpus/$format" >"$build/$format.log" 2>&1
}
declare -A pids
for format in "${formats[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$format" &
  pids[$format]=$!
done
status=0
for format in "${formats[@]}"; do
  echo "== $format: $seconds s"
  if ! wait "${pids[$format]}"; then
    status=1
    tail -n 60 "$build/$format.log"
  fi
  grep -E "^#[0-9]+.*(DONE|pulse)|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb" \
    "$build/$format.log" | tail -n 4 || true
done
exit $status
