#!/usr/bin/env bash
# Starts (or stops) the one throwaway MariaDB server of a test run on a free
# loopback port; the port is left in DIR/port for the tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
db="$here/../scripts/db.sh"
cmd=${1:?start or stop}; dir=${2:?DIR}

port_free() {
  # Refused means nothing listens there.
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

case "$cmd" in
start)
  mkdir -p "$dir"
  "$db" stop "$dir"       # a server left over by an interrupted run
  # A throwaway server starts from nothing, whatever an earlier run left behind.
  rm -rf "$dir/data" "$dir/port" "$dir/fixture-admin"
  # A statement that waits for a lock fails within seconds: a transaction
  # that a fault left open then fails its test at once instead of holding
  # it (and the schema's drop after it) until the test's time-out.
  cat >"$dir/extra.cnf" <<CNF
[mysqld]
innodb_lock_wait_timeout=3
lock_wait_timeout=5
CNF
  for _ in 1 2 3 4 5 6 7 8; do
    port=$(( 20000 + (RANDOM * 32768 + RANDOM) % 40000 ))
    port_free "$port" || continue
    if "$db" start "$dir" "$port"; then
      # The program's account may touch its own schema only; the tests make
      # and drop a schema each and hand it to that account, through an
      # account of their own whose password lives in a file only we can read.
      umask 077
      password=$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')
      mariadb --no-defaults --socket="$dir/mariadbd.sock" -uroot <<SQL
CREATE OR REPLACE USER 'orvel_fixture'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON *.* TO 'orvel_fixture'@'127.0.0.1' WITH GRANT OPTION;
SQL
      echo "$password" > "$dir/fixture-admin"
      echo "$port" > "$dir/port"
      exit 0
    fi
  done
  echo "could not start the test database server" >&2
  exit 1
  ;;
stop)
  "$db" stop "$dir"
  ;;
esac
