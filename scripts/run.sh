#!/usr/bin/env bash
# Sets up, builds the program and runs it on the bundled example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALUSK_TESTS=OFF >/dev/null
cmake --build "$build" --target talusk
"$build"/app/talusk "$@"
