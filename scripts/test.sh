#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORVEL_BUILD_DIR:-$root/build}

"$root/scripts/build.sh"
# A test run opens thousands of connections; none may be given the database
# service's port, or a start of the program right after would find it taken.
"$root/scripts/reserveport.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 2)" "$@"
