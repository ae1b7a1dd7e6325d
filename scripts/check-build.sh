#!/usr/bin/env bash
# Sets up and configures the checked build that scripts/test.sh and
# scripts/fuzz.sh share: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's coverage instrumentation, so each source is compiled once for
# both the tests and the fuzzers. Prints the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# clang and its runtime libraries (libFuzzer, the sanitizers) besides the build's packages.
bash scripts/setup.sh clang libclang-rt-14-dev >&2
build=${BUILD_DIR:-build-test}
# A folder configured earlier with another compiler is configured anew.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
# The libraries at -O1, so that the tests and the fuzzers run at twice the
# speed or more; the test programs' own code at -O0 (tests/CMakeLists.txt),
# and so the libraries the tests run little of (CMakeLists.txt): measured on
# two cores, the fastest build and run of all the choices. Line
# tables are all the sanitizers' reports need. TALUSK_WERROR=ON (CI sets it)
# makes every compiler warning an error.
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" \
  -DTALUSK_FUZZ=ON -DTALUSK_TESTS=ON -DTALUSK_UNITY=ON "-DTALUSK_WERROR=${TALUSK_WERROR:-OFF}" >&2
echo "$build"
