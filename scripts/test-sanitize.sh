#!/usr/bin/env bash
# Builds everything unoptimised with AddressSanitizer and
# UndefinedBehaviorSanitizer into a folder of its own ($ORVEL_SANITIZE_BUILD_DIR,
# default build-asan/) and runs every test there; the first fault found fails
# its test with a stack trace. Arguments go to ctest (-R NAME, -j N ...).
#   scripts/test-sanitize.sh [ctest arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVEL_SANITIZE_BUILD_DIR:-$root/build-asan}
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/deps.sh"
if [ ! -f "$build/CMakeCache.txt" ]; then
  launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVEL_SANITIZE=ON "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j"$jobs"
# The sanitizers' options are set per test by CMake, so plain ctest in the
# folder runs the same checks.
cd "$build"
ctest --output-on-failure -j"$(( jobs > 4 ? 4 : jobs ))" "$@"
