#!/usr/bin/env bash
# The document and figure checks on the program a user builds: the desktop
# tests (the printed and Word reports, their figures and labels, the second
# project) and the walk over the documents they write, linked with the g++
# libraries of scripts/run.sh's folder, the very objects of the program.
# Run scripts/run.sh first (CI does); here only the two test programs are
# compiled (their own code without optimisation), no library again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-run}
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "check-program: no $build; scripts/run.sh builds it" >&2
  exit 1
fi
# The flags of scripts/run.sh stay; the tests are added to the folder
# (scripts/run.sh leaves them out again, with no library rebuilt).
cmake -S . -B "$build" -DTALUSK_TESTS=ON >/dev/null
cmake --build "$build" --target desktop_tests documents_walk
tests=$build/tests
# What an earlier run wrote is not walked again.
rm -rf "$tests/desktop_out" "$tests/documents_out" "$tests/word_out" "$tests/config"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
# Two shards side by side (two cores), each with its settings folder.
shards=2
pids=()
for i in $(seq 0 $((shards - 1))); do
  (cd "$tests" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i XDG_CONFIG_HOME="$PWD/config/desktop_tests_$i" \
    ./desktop_tests --gtest_brief=1 >"desktop_tests_$i.log" 2>&1) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    status=1
    cat "$tests/desktop_tests_$i.log"
  fi
done
(cd "$tests" && ./documents_walk --gtest_brief=1) || status=1
if [ $status -ne 0 ]; then
  echo "check-program: the document checks fail on the program's own (g++) build" >&2
fi
exit $status
