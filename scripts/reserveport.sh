#!/usr/bin/env bash
# Keeps the database service's port out of the range the system hands out to
# outgoing connections: adds it to the kernel's reserved local ports, keeping
# every port reserved there already. A connection that was given the port as
# its own end would otherwise keep the service from starting.
#   scripts/reserveport.sh [PORT]     PORT: 34176, the service's, by default
# Without the right to change the list (only root has it) it says so and
# ends with 0: the service then still starts whenever the port is free.
# ORVEL_RESERVED_PORTS_FILE names another list (for tests).
set -euo pipefail

port=${1:-34176}
list=${ORVEL_RESERVED_PORTS_FILE:-/proc/sys/net/ipv4/ip_local_reserved_ports}
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "usage: $0 [PORT]" >&2
  exit 2
fi
if ! current=$(tr -d ' \n' 2>/dev/null <"$list"); then
  echo "the port $port of the database service is not reserved: $list cannot be read; going on" >&2
  exit 0
fi

# "a,b-c,...": nothing to do when a number or range holds the port.
IFS=, read -ra items <<<"$current"
for item in "${items[@]}"; do
  [[ "$item" =~ ^[0-9]+(-[0-9]+)?$ ]] || continue
  first=${item%-*}
  last=${item#*-}
  if [ "$port" -ge "$first" ] && [ "$port" -le "$last" ]; then exit 0; fi
done

if [ ! -w "$list" ] || ! { echo "${current:+$current,}$port" >"$list"; } 2>/dev/null; then
  echo "the port $port of the database service is not reserved: only root may change $list; going on" >&2
  exit 0
fi
echo "reserved the port $port of the database service ($list)"
