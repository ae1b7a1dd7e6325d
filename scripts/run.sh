#!/usr/bin/env bash
# Installs what the build needs, builds the program and starts it on the
# example project (or on the files named as arguments).
# Without a display: xvfb-run scripts/run.sh, or QT_QPA_PLATFORM=offscreen
# scripts/run.sh to see that it starts (nothing is shown then).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build-run}
# The program alone, optimised, in unity batches (the first build takes half
# the time of one compiler run a source) with line tables and function names
# (-g1: what a backtrace needs). CI runs this very script, so it builds
# exactly what a newcomer builds.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DTALUSK_TESTS=OFF -DTALUSK_UNITY=ON >/dev/null
cmake --build "$build" --target talusk
args=("$@")
example=examples/cut_slope.tl13
if [ ${#args[@]} -eq 0 ] && [ -f "$example" ]; then args=("$PWD/$example"); fi
exec "$build"/app/talusk ${args[@]+"${args[@]}"}
