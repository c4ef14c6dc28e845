#!/usr/bin/env bash
# The second start: how long scripts/start.sh takes, with nothing changed,
# before it hands over to the program (package check and build checks).
# One warm-up, then N samples (default 9); prints the median and the spread.
#   tests/bench_start.sh [N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
samples=${1:-9}

"$root/scripts/start.sh" --build-only >/dev/null
times=()
for _ in $(seq 1 "$samples"); do
  from=$(date +%s%N)
  "$root/scripts/start.sh" --build-only >/dev/null
  to=$(date +%s%N)
  times+=($(( (to - from) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
n=${#sorted[@]}
echo "second start, build checks only: median ${sorted[$((n / 2))]} ms," \
     "spread ${sorted[0]}..${sorted[$((n - 1))]} ms over $n samples"
