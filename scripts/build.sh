#!/usr/bin/env bash
# Installs what is needed and builds into $ORVEL_BUILD_DIR (default build/):
# the targets given, or everything.
#   scripts/build.sh [target ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVEL_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/deps.sh"
# Configured once, with Ninja unless the folder was made otherwise; after
# that the build tool itself reruns CMake when a CMake file changed.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j"$jobs" "${targets[@]}"
