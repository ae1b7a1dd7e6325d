#!/usr/bin/env bash
# Sets up, builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang; the same build holds the fuzzers of scripts/fuzz.sh), and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(bash scripts/check-build.sh)
start=$SECONDS
cmake --build "$build"
echo "test.sh: built in $((SECONDS - start)) s"
start=$SECONDS
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
echo "test.sh: the tests ran in $((SECONDS - start)) s"
