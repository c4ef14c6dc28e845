#!/usr/bin/env bash
# Installs what is needed, builds what the management program needs to run
# (no tests, no benchmarks), keeps the database service's port from being
# handed to outgoing connections, and starts the program.
#   scripts/start.sh [--build-only] [program arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVEL_BUILD_DIR:-$root/build}

build_only=0
if [ "${1:-}" = "--build-only" ]; then build_only=1; shift; fi

"$root/scripts/build.sh" management
"$root/scripts/reserveport.sh"
[ $build_only -eq 1 ] && exit 0
# The program reads its settings file, writes its log and finds its style
# sheets' pictures in the folder it runs from: run it from its own.
cd "$build/bin"
exec ./management "$@"
