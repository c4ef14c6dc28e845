#!/usr/bin/env bash
# Installs what is needed, builds everything and starts the management program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVEL_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs"
# Like its Windows original, the program keeps its settings file, log and
# relative style-sheet pictures in the folder it runs from: its own.
cd "$build/bin"
exec ./management "$@"
