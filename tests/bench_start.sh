#!/usr/bin/env bash
# The second start: how long scripts/start.sh takes, with nothing changed,
# before it hands over to the program (package check and build checks).
# One warm-up, then N samples (default 9); prints the median with the
# quartiles and the whole range. Every sample must leave the program in
# place untouched: a start that rebuilt it, or lost it, gives no figure.
# Aim: about one second. Measure the folder start.sh makes (ORVEL_BUILD_DIR,
# default build/), with nothing changed since it was built.
#   tests/bench_start.sh [N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
samples=${1:-9}
build=${ORVEL_BUILD_DIR:-$root/build}
program=$build/bin/management

"$root/scripts/start.sh" --build-only >/dev/null
if [ ! -x "$program" ]; then
  echo "no program at $program after the warm-up start" >&2
  exit 1
fi
built=$(stat -c %Y.%s "$program")
# A user's folder is the one start.sh makes, with Ninja; a folder made by hand
# with another generator checks differently and is not the user's start.
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")
if [ "$generator" != "Ninja" ]; then
  echo "note: $build was made with $generator, not by start.sh (Ninja): not the start a user has" >&2
fi
times=()
for i in $(seq 1 "$samples"); do
  from=$(date +%s%N)
  "$root/scripts/start.sh" --build-only >/dev/null
  to=$(date +%s%N)
  if [ ! -x "$program" ] || [ "$(stat -c %Y.%s "$program")" != "$built" ]; then
    echo "sample $i: the program was rebuilt or is gone; something changed during the run" >&2
    exit 1
  fi
  times+=($(( (to - from) / 1000000 )))
done
# Median, quartiles and range as the C++ benchmarks give them.
printf '%s\n' "${times[@]}" | sort -n | awk -v folder="$build ($generator)" '
  { v[NR - 1] = $1 }
  END {
    n = NR; q = int((n - 1) / 4)
    median = n % 2 ? v[int(n / 2)] : (v[n / 2 - 1] + v[n / 2]) / 2
    printf "second start, build checks only, in %s (aim about 1000 ms):\n", folder
    printf "  %.0f ms (quartiles %d .. %d, all %d .. %d; %d samples)\n", median, v[q], v[n - 1 - q], v[0], v[n - 1], n
  }'
