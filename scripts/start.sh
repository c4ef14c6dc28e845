#!/usr/bin/env bash
# Installs what is needed, builds everything and starts the management program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVEL_BUILD_DIR:-$root/build}

"$root/scripts/build.sh"
# Like its Windows original, the program keeps its settings file, log and
# relative style-sheet pictures in the folder it runs from: its own.
cd "$build/bin"
exec ./management "$@"
